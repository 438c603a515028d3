// The hub's part in the rankings: the scene's ways into the ranking pages, which make their own moves and hold the
// claim of rewards for points.
#include "assets/sound/sound_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/invasion_get_reward_dialog.h"
#include "invasion/rankings/invasion_ranking_manager.h"
#include "invasion/rankings/invasion_ranking_windows.h"
#include "invasion/rankings/invasion_reward_windows.h"
#include "invasion/rankings/ranking_history.h"
#include "invasion/rankings/ranking_pages.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

// Has to run before the opening methods below, which use rankingPages without testing it.
// invasionInfo must be set by then too, since the windows and the pages both receive it here.
void InvasionContents::WireRankings(Callback<void()> close) {
    const Ref<BaseInvasionRankingWindow> windows[] = {invRanking, reachedRewardWindow, forceRewardWindow, rewardWindow,
                                                      rankingWindow};
    for (const Ref<BaseInvasionRankingWindow>& window : windows) {
        // A window that the scene lacks is skipped, and its empty reference is still passed on to
        // the pages below.
        if (window) {
            window->Initialize(invasionInfo, this, close);
        }
    }
    auto pages = std::make_shared<RankingPages>();
    pages->ranking = invRanking;
    pages->reached = reachedRewardWindow;
    pages->force = forceRewardWindow;
    pages->rankRewards = rewardWindow;
    pages->rankingAlone = rankingWindow;
    pages->history = rankingHistory;
    pages->claim = getRewardDialog;
    pages->dialogs = this;
    pages->invasionInfo = invasionInfo;
    rankingPages = std::move(pages);
    // The move above has emptied the local pointer, so the member is what gets passed on. Wiring
    // comes last because the set is complete only now.
    RankingPages::Wire(rankingPages);
}

void InvasionContents::OpenRankingRewardWindow() {
    OpenRankingRewardWindow(invasionInfo->targetRankingInvasionId);
}

// This overload lets the caller name the invasion. The overload without an id, like the reached
// and force openings below, takes the hub's targetRankingInvasionId at the moment of the call.
void InvasionContents::OpenRankingRewardWindow(int invasionId) {
    rankingPages->SetRankingData(invasionId, transit::Home_InvasionRanking);
}

void InvasionContents::OpenRankingHistory() {
    rankingPages->OpenRankingHistory();
}

// Goes through the same SetRankingData call as the ranking itself; the transit mode is what tells
// the requests apart.
void InvasionContents::OpenReachedRewardWindow() {
    rankingPages->SetRankingData(invasionInfo->targetRankingInvasionId, transit::Home_InvasionReachedReward);
}

void InvasionContents::OpenForceRewardWindow() {
    rankingPages->SetRankingData(invasionInfo->targetRankingInvasionId, transit::Home_InvasionForceReward);
}

} // namespace drevan
