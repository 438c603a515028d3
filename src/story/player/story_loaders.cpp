/*
 * Two sources of story assets behind one interface. The server loader turns names into an archive
 * and an asset in it and leaves the work to the archive and sound managers. The local loader
 * builds a resource path, loads at once and calls back before its routine ends. Callers await the
 * routine and take the result from the callback in either case.
 */
#include "story/player/story_loaders.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/sound/sound_manager.h"
#include "engine/archives/resources.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"

namespace drevan {

// Only the archive name is lowered: `Story_A` lies in `storydata/story_a`, while the assets inside
// are asked for in their own case.
std::string StoryManagerLoadServer::StoryDataAssetBundleName(std::string_view fileName) {
    return "storydata/" + ToLower(fileName);
}

Routine StoryManagerLoadServer::LoadStoryData(std::string fileName, Loaded<StoryData> callback) {
    return AssetBundleLoadManager::LoadAsset<StoryData>(StoryDataAssetBundleName(fileName), fileName, callback);
}

// Events share the archive of their story's head, so `fileName` picks the archive and `eventName`
// the asset.
Routine StoryManagerLoadServer::LoadEventData(std::string fileName, std::string eventName,
                                              Loaded<StoryEventData> callback) {
    return AssetBundleLoadManager::LoadAsset<StoryEventData>(StoryDataAssetBundleName(fileName), eventName, callback);
}

Routine StoryManagerLoadServer::LoadTexture(StoryImageData imageData, Loaded<Texture> callback) {
    return AssetBundleLoadManager::LoadAsset<Texture>(imageData._bundleName, imageData._imageName, callback);
}

// There is no callback, and the sheet stays loaded: whoever chose the channel must dispose of it
// there.
Routine StoryManagerLoadServer::LoadVoice(std::string cueSheetName, int channel) {
    return Sound().LoadCharacterVoice(std::move(cueSheetName), channel, false);
}

// The head bears the name of its folder: story `A` is read from `StoryData/A/A`.
std::shared_ptr<StoryData> StoryManagerLoadLocal::LoadLocalStoryData(const std::string& fileName) {
    return Resources::Load<StoryData>(Format(PATH_STORY_DATA, fileName, fileName));
}

// Here `assetBundleName` is the story's name, so event `E1` of story `A` is read from
// `StoryData/A/E1`.
std::shared_ptr<StoryEventData> StoryManagerLoadLocal::LoadLocalEventData(const std::string& assetBundleName,
                                                                          const std::string& fileName) {
    return Resources::Load<StoryEventData>(Format(PATH_STORY_DATA, assetBundleName, fileName));
}

std::shared_ptr<Texture> StoryManagerLoadLocal::LoadLocalPortrait(const std::string& assetBundleName,
                                                                  const std::string& fileName) {
    return Resources::Load<Texture>(Format(PATH_PORTRAIT, assetBundleName, fileName));
}

std::shared_ptr<Texture> StoryManagerLoadLocal::LoadLocalBg(const std::string& fileName) {
    return Resources::Load<Texture>(Format(PATH_BG, fileName));
}

Routine StoryManagerLoadLocal::LoadStoryData(std::string fileName, Loaded<StoryData> callback) {
    callback(LoadLocalStoryData(fileName));
    co_return;
}

Routine StoryManagerLoadLocal::LoadEventData(std::string fileName, std::string eventName,
                                             Loaded<StoryEventData> callback) {
    callback(LoadLocalEventData(fileName, eventName));
    co_return;
}

Routine StoryManagerLoadLocal::LoadTexture(StoryImageData imageData, Loaded<Texture> callback) {
    // A bundle name whose last part equals the image name is already the whole path: `Bg/room`
    // with `room` loads `Bg/room`. Otherwise the image lies inside it: `Chara/01` with `smile`
    // loads `Chara/01/smile`.
    callback(imageData.IsSinglePath() ? LoadLocalBg(imageData._bundleName)
                                      : LoadLocalPortrait(imageData._bundleName, imageData._imageName));
    co_return;
}

} // namespace drevan
