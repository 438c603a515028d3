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

    Routine LoadStoryData(std::string fileName, Loaded<StoryData> callback) override;
    Routine LoadEventData(std::string fileName, std::string eventName, Loaded<StoryEventData> callback) override;
    Routine LoadTexture(StoryImageData imageData, Loaded<Texture> callback) override;
    Routine LoadVoice(std::string, int) override { return {}; }
};

} // namespace drevan
