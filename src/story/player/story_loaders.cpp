#include "story/player/story_loaders.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/sound/sound_manager.h"
#include "engine/archives/resources.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"

namespace drevan {

namespace {

std::string LocalPath(const std::string& fileName, const std::string& assetName) {
    return "StoryData/" + fileName + "/" + assetName;
}

} // namespace

std::string StoryManagerLoadServer::StoryDataAssetBundleName(std::string_view fileName) {
    return "storydata/" + ToLower(fileName);
}

Routine StoryManagerLoadServer::LoadStoryData(std::string fileName, Loaded<StoryData> callback) {
    return AssetBundleLoadManager::LoadAsset<StoryData>(StoryDataAssetBundleName(fileName), fileName, callback);
}

Routine StoryManagerLoadServer::LoadEventData(std::string fileName, std::string eventName,
                                              Loaded<StoryEventData> callback) {
    return AssetBundleLoadManager::LoadAsset<StoryEventData>(StoryDataAssetBundleName(fileName), eventName, callback);
}

Routine StoryManagerLoadServer::LoadTexture(StoryImageData imageData, Loaded<Texture> callback) {
    return AssetBundleLoadManager::LoadAsset<Texture>(imageData._bundleName, imageData._imageName, callback);
}

Routine StoryManagerLoadServer::LoadVoice(std::string cueSheetName, int channel) {
    return Sound().LoadCharacterVoice(std::move(cueSheetName), channel, false);
}

Routine StoryManagerLoadLocal::LoadStoryData(std::string fileName, Loaded<StoryData> callback) {
    callback(Resources::Load<StoryData>(LocalPath(fileName, fileName)));
    co_return;
}

Routine StoryManagerLoadLocal::LoadEventData(std::string fileName, std::string eventName,
                                             Loaded<StoryEventData> callback) {
    callback(Resources::Load<StoryEventData>(LocalPath(fileName, eventName)));
    co_return;
}

Routine StoryManagerLoadLocal::LoadTexture(StoryImageData imageData, Loaded<Texture> callback) {
    callback(Resources::Load<Texture>(imageData.IsSinglePath() ? imageData._bundleName : imageData.CreateTextureKey()));
    co_return;
}

} // namespace drevan
