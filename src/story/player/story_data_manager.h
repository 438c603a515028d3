#pragma once

#include "assets/ondemand/on_demand_source.h"
#include "story/player/story_loaders.h"

namespace drevan {

class QuestInfo;

/// One story in memory.
class StoryDataManager : public IOnDemand {
public:
    NESTED_ENUM(LAYER_TYPE, TEXT, IMAGE, SE, BGM, VOICE);

    explicit StoryDataManager(std::string fileName = {}) : _fileName(std::move(fileName)) {}
    static std::shared_ptr<StoryDataManager> CreatePrologue(const QuestInfo& questInfo);
    static std::shared_ptr<StoryDataManager> CreateEpilogue(const QuestInfo& questInfo);

    /// A missing story has no events, and a missing event is left out. This object must outlive the routine.
    Routine Load(std::shared_ptr<StoryManagerLoader> loader);
    /// The archives of its pictures and voices, in the order of first use.
    std::vector<std::string> GetAssetBundles() const override;

    /// For authoring tools. Null for an unknown layer, or a curve that is absent when `isCreate` is off.
    Curve* getAnimationCurve(LAYER_TYPE type, StoryKey key, int eventindex, int subindex, bool isCreate);

    std::vector<std::shared_ptr<StoryEventData>> _eventList;

private:
    std::string _fileName;
};

} // namespace drevan
