#pragma once

#include "battle/rules/quest_enums.h"
#include "ui/pages/home_modes.h"

#include <vector>

namespace drevan {

/// Where the home scene opens the next time it starts, and what it has to announce there.
struct HomeInfo {
    void Reset();
    void ResetQuest();
    void ResetGasha() { firstGashaNo = 0; }
    void TransitToEvent(int questid);
    void InitNewRelease();

    TopSceneMode firstDispTopSceneMode = TopSceneMode::HomeTop;
    QuestMode firstDispMode = QuestMode::Top;
    int battleQuestID = 0;
    int nextQuestId = 0;
    /// Whether the quest had been cleared before it was chosen.
    bool nowQuestIsCleared = false;
    int openQuestGroupId = 0;
    int firstGashaNo = 0;

    bool isCheckNewReleaseDialog = false;
    QuestStoryType newReleaseStoryNo = QuestStoryType::None;
    DifficaltyType newReleaseDifficaltyType = DifficaltyType::None;
    int newReleaseChapterTabNo = -1;
    std::vector<int> newReleaseChapterNo;
    std::vector<DifficaltyType> newReleaseChapterDifficulty;
    std::vector<int> newReleaseNextChapterNo;
};

/// The hub's.
HomeInfo& NextHome();

/// Forgets the quest chosen for the next battle, and home opens on the quest hub's top.
void ClearChosenQuest();

} // namespace drevan
