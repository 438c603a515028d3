#pragma once

#include "engine/core/routine.h"
#include "story/player/story_data.h"

namespace drevan {

class Texture;

/// Where a story's assets come from. Each load calls back once, with nothing for what is missing, and leaves no
/// archive open.
class StoryManagerLoader {
public:
    template <class T>
    using Loaded = Callback<void(std::shared_ptr<T>)>;

    virtual ~StoryManagerLoader() = default;

    virtual Routine LoadStoryData(std::string fileName, Loaded<StoryData> callback) = 0;
    virtual Routine LoadEventData(std::string fileName, std::string eventName, Loaded<StoryEventData> callback) = 0;
    virtual Routine LoadTexture(StoryImageData imageData, Loaded<Texture> callback) = 0;
    virtual Routine LoadVoice(std::string cueSheetName, int channel) = 0;
};

/// From the downloaded archives.
class StoryManagerLoadServer : public StoryManagerLoader {
public:
    static std::string StoryDataAssetBundleName(std::string_view fileName);

    Routine LoadStoryData(std::string fileName, Loaded<StoryData> callback) override;
    Routine LoadEventData(std::string fileName, std::string eventName, Loaded<StoryEventData> callback) override;
    Routine LoadTexture(StoryImageData imageData, Loaded<Texture> callback) override;
    Routine LoadVoice(std::string cueSheetName, int channel) override;
};

/// From the built-in resources, for the prologue that plays before any download. It has no voices.
class StoryManagerLoadLocal : public StoryManagerLoader {
public:
    static constexpr const char* NAME_GAMEPROLOGUE = "StoryData_GamePrologue";
    /// Resource paths: a story's head and events lie in a folder of its own, a portrait in its folder, and a
    /// background stands alone.
    static constexpr const char* PATH_STORY_DATA = "StoryData/{0}/{1}";
    static constexpr const char* PATH_PORTRAIT = "{0}/{1}";
    static constexpr const char* PATH_BG = "{0}";

    static std::shared_ptr<StoryData> LoadLocalStoryData(const std::string& fileName);
    static std::shared_ptr<StoryEventData> LoadLocalEventData(const std::string& assetBundleName,
                                                              const std::string& fileName);
    static std::shared_ptr<Texture> LoadLocalPortrait(const std::string& assetBundleName, const std::string& fileName);
    static std::shared_ptr<Texture> LoadLocalBg(const std::string& fileName);

    Routine LoadStoryData(std::string fileName, Loaded<StoryData> callback) override;
    Routine LoadEventData(std::string fileName, std::string eventName, Loaded<StoryEventData> callback) override;
    Routine LoadTexture(StoryImageData imageData, Loaded<Texture> callback) override;
    Routine LoadVoice(std::string, int) override { return {}; }
};

} // namespace drevan
