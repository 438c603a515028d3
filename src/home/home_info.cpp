/*
 * Resets and fills the record of what home opens next. `Reset` covers quest, gasha and top area,
 * while the new-release fields have their own `InitNewRelease`.
 */
#include "home/home_info.h"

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
    // Group and next quest become -1 here, unlike the 0 of `ResetQuest`; only the battle quest
    // carries a real id.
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

HomeInfo& NextHome() {
    return *HomeHub().homeInfo;
}

} // namespace drevan
