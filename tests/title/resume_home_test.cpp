/*
 * Checks that resuming a story battle restores the quest's id and whether it was already cleared.
 * It takes one cleared and one open quest from a ranked account and passes each to
 * SetQuestHomeInfo, which writes its result to NextHome.
 */
#include "shell/logged_in_fixture.h"
#include "shell/shared_objects_home.h"
#include "story/quests/home_info.h"
#include "story/quests/quest_data.h"
#include "title/resume/title_battle_milestone.h"

namespace drevan {
namespace {

class ResumeHome : public LoggedInFixture {};

TEST_F(ResumeHome, AResumedStoryQuestKeepsWhetherThePlayerHadClearedIt) {
    LogIn("ranked");
    std::shared_ptr<QuestData> cleared;
    std::shared_ptr<QuestData> open;
    for (const auto& group : HomeHub().questData->storyQuest) {
        for (const auto& quest : group->normal) {
            std::shared_ptr<QuestData>& kind = quest->IsCleared() ? cleared : open;
            // Keeps the first quest found of each kind.
            kind = kind ? kind : quest;
        }
    }
    ASSERT_TRUE(cleared && open) << "the account has cleared some of the story, and not all of it";

    // A replay of a quest cleared long ago must not announce what it released then.
    for (const auto& [quest, wasCleared] : {std::pair(cleared, true), {open, false}}) {
        // Without this reset, the true left by the cleared quest could still be there when the
        // open one is checked.
        NextHome() = {};
        TitleBattleMilestone::SetQuestHomeInfo(quest->id);
        EXPECT_EQ(NextHome().battleQuestID, quest->id);
        EXPECT_EQ(NextHome().nowQuestIsCleared, wasCleared) << quest->id;
    }
}

} // namespace
} // namespace drevan
