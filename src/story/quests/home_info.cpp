/*
 * Sets what the home screens open next, in one record that the home hub holds and NextHome hands
 * out. A plain reset, a jump to an event quest and the clearing of a chosen quest each write their
 * own combination of the same fields, so the last call decides.
 */
#include "story/quests/home_info.h"

#include "battle/flow/battle_info.h"
#include "shell/shared_objects_home.h"

namespace drevan {

void HomeInfo::Reset() {
    ResetQuest();
    ResetGasha();
    firstDispTopSceneMode = TopSceneMode::HomeTop;
}

void HomeInfo::ResetQuest() {
    openQuestGroupId = 0;
    firstDispMode = QuestMode::InvasionTop;
    battleQuestID = 0;
    nextQuestId = 0;
}

void HomeInfo::TransitToEvent(int questid) {
    openQuestGroupId = -1;
    firstDispMode = QuestMode::InvasionTop;
    battleQuestID = questid;
    nextQuestId = -1;
}

void HomeInfo::InitNewRelease() {
    newReleaseStoryNo = QuestStoryType::None;
    newReleaseDifficaltyType = DifficaltyType::None;
    newReleaseChapterTabNo = -1;
    newReleaseChapterNo.clear();
    newReleaseChapterDifficulty.clear();
    newReleaseNextChapterNo.clear();
}

// The hub's record has to exist before this is called, and changes through the reference are seen
// by all its users.
HomeInfo& NextHome() {
    return *HomeHub().homeInfo;
}

// Clears the choice in both the battle and the home record. Unlike ResetQuest, it opens at Top and
// leaves openQuestGroupId alone.
void ClearChosenQuest() {
    BattleInfo& battle = CurrentBattle();
    battle.questGroupIndex = 0;
    battle.questGroupId = 0;
    battle.questId = 0;
    battle.questCategory = QuestType::None;
    battle.questDifficulty = 0;
    battle.questData = nullptr;
    HomeInfo& homeInfo = NextHome();
    homeInfo.battleQuestID = 0;
    homeInfo.nextQuestId = 0;
    homeInfo.firstDispMode = QuestMode::Top;
}

} // namespace drevan
