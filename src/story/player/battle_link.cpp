/*
 * Plugs the story page into battles: `battles` hands out a link, and its `Start` readies the page
 * it is given and starts the named story there.
 */
#include "battle/hud/battle_story_link.h"
#include "shell/shared_objects_scenes.h"
#include "story/player/story_manager.h"

namespace drevan {
namespace {

/// Plays a battle's stories on the story page that the battle's screen holds.
class StoryPageBattleLink final : public BattleStoryLink {
public:
    bool Start(UIBase& player, const std::string& fileName, Callback<void()> ended) override {
        // Null when the player is another kind of page; then nothing has been touched.
        const Ref<StoryManager> story = Ref<StoryManager>::Cast(&player);
        if (!story) {
            return false;
        }
        // Needed for each story, since the page returns to its default look when one ends.
        story->SetUIAttr(StoryManager::UI_ATTRIBUTE::Battle);
        // Unseen until `Create` has loaded everything and calls `Show`.
        story->Hide();
        SceneHub().storyManager = story;
        story->StartStory(std::make_shared<StoryDataManager>(fileName), nullptr, std::move(ended));
        return true;
    }
};

const BattleStoryLink::Maker battles{
    []() -> std::unique_ptr<BattleStoryLink> { return std::make_unique<StoryPageBattleLink>(); }};

} // namespace
} // namespace drevan
