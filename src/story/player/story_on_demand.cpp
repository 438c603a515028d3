#include "assets/ondemand/on_demand_list.h"
#include "shell/shared_objects_scenes.h"
#include "story/player/story_manager.h"
#include "ui/pages/modes/story.h"

namespace drevan::OnDemand {
namespace {

/// The story's own file says which pictures and voices it needs, so that is loaded first.
class OnDemandListStory : public OnDemandListBase {
public:
    Routine OnPrepare() override { return SceneHub().storyManager->LoadStoryData(); }
    std::shared_ptr<IOnDemand> GetAssetBundleLists() override { return SceneHub().storyManager->storyData(); }
    Routine OnDevelop() override { return SceneHub().storyManager->Create(); }
};

/// The game's prologue is built in, and cannot be skipped.
class OnDemandListPrologueStory : public OnDemandListStory {
public:
    Routine OnPrepare() override {
        SceneHub().storyManager->SetUIAttr(StoryManager::UI_ATTRIBUTE::None);
        return OnDemandListStory::OnPrepare();
    }
    std::shared_ptr<IOnDemand> GetAssetBundleLists() override { return nullptr; }
};

const Hook<OnDemandListStory> story(transit::Story_Manager);
const Hook<OnDemandListPrologueStory> prologue(transit::Story_GamePrologue);

} // namespace
} // namespace drevan::OnDemand
