// The hub's part in the rankings: it fetches an event's ranking and rewards, and leads between the ranking pages.
#include "api/gateway.h"
#include "assets/sound/sound_manager.h"
#include "home/home_scene.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/invasion_get_reward_dialog.h"
#include "invasion/rankings/invasion_ranking_manager.h"
#include "invasion/rankings/invasion_ranking_windows.h"
#include "invasion/rankings/ranking_history.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

void InvasionContents::WireRankings(Callback<void()> close) {
    if (invRanking) {
        invRanking->Initialize(invasionInfo, this, close);
        // The side rewards follow once their page is there.
        invRanking->SetCallback({}, Bind([this](std::shared_ptr<InvasionRankingManager> manager) {
                                    ToReachedRewardWindow(std::move(manager));
                                }));
    }
    if (reachedRewardWindow) {
        reachedRewardWindow->Initialize(invasionInfo, this, close);
    }
}

void InvasionContents::SetRankingData(int invasionId, TransitMode transit) {
    QvApi::Call_invasion_ranking(
        QvApi::Create_invasion_ranking(invasionId),
        Bind([this, invasionId, transit](bool success, std::shared_ptr<Response_invasion_ranking> ranking) {
            if (!success) {
                return;
            }
            QvApi::Call_invasion_reward(
                QvApi::Create_invasion_reward(invasionId),
                Bind([this, invasionId, transit, ranking](bool done, std::shared_ptr<Response_invasion_reward> reward) {
                    if (!done) {
                        return;
                    }
                    auto manager = std::make_shared<InvasionRankingManager>();
                    manager->SetData(invasionId, *ranking, *reward);
                    if (invRanking) {
                        invRanking->SetData(manager);
                    }
                    if (reachedRewardWindow) {
                        reachedRewardWindow->SetRewardData(invasionId, manager->GetReachedRewardInfo());
                    }
                    if (transit == TransitMode::Home_InvasionForceReward && !manager->GetForceRewardInfo().IsEnable()) {
                        return;
                    }
                    if (HomeScene::IsExist()) {
                        HomeScene::Instance().TransitTo(transit);
                        HomeScene::Instance().SetFooterActive(false);
                    }
                }));
        }));
}

void InvasionContents::OpenRankingRewardWindow() {
    OpenRankingRewardWindow(invasionInfo->targetRankingInvasionId);
}

void InvasionContents::OpenRankingRewardWindow(int invasionId) {
    SetRankingData(invasionId, TransitMode::Home_InvasionRanking);
}

void InvasionContents::OpenRankingHistory() {
    if (!rankingHistory || !HomeScene::IsExist()) {
        return;
    }
    HomeScene::Instance().TransitTo(TransitMode::Home_InvasionRankingHistory);
    HomeScene::Instance().SetFooterActive(false);
    rankingHistory->SetData(Bind([this] { ToInvasionTop(true); }), Bind([this](int id) { SelectPastInvasion(id); }),
                            invasionInfo->invasionHistory);
}

void InvasionContents::SelectPastInvasion(int id) {
    Sound().PlaySeOk();
    targetRankingInvasionId = id;
    SetRankingData(id, TransitMode::Home_InvasionRanking);
}

void InvasionContents::ToRankingRewardWindow() {
    if (HomeScene::IsExist()) {
        HomeScene::Instance().TransitTo(TransitMode::Home_InvasionRanking);
    }
    if (invRanking) {
        invRanking->SetData();
    }
}

void InvasionContents::OpenReachedRewardWindow() {
    SetRankingData(invasionInfo->targetRankingInvasionId, TransitMode::Home_InvasionReachedReward);
}

void InvasionContents::ToReachedRewardWindow(std::shared_ptr<InvasionRankingManager> manager) {
    if (!manager || !reachedRewardWindow || !HomeScene::IsExist()) {
        return;
    }
    HomeScene::Instance().TransitTo(TransitMode::Home_InvasionReachedReward);
    reachedRewardWindow->SetRewardData(manager->invasionId(), manager->GetReachedRewardInfo());
}

void InvasionContents::OpenGetRewardDialog(int invasionId, Callback<void(const InvasionGetRewardInfo&)> callback) {
    if (getRewardDialog) {
        getRewardDialog->StartGetProcess(invasionId, std::move(callback),
                                         Bind([this] { OpenDialog(getRewardDialog); }));
    }
}

void InvasionContents::OpenGetRewardDialog(int invasionId, int rewardId,
                                           Callback<void(const InvasionGetRewardInfo&)> callback) {
    if (getRewardDialog) {
        getRewardDialog->StartGetProcess(invasionId, rewardId, std::move(callback),
                                         Bind([this] { OpenDialog(getRewardDialog); }));
    }
}

bool InvasionContents::IsOpenGetRewardDialog() const {
    return getRewardDialog && getRewardDialog->IsOpen();
}

void InvasionContents::CloseGetRewardDialog() {
    // The lines one by one lie over the dialog and go first, leaving it on the stack.
    if (getRewardDialog && getRewardDialog->CloseDetail()) {
        Sound().PlaySeCancel();
        return;
    }
    if (IsOpenGetRewardDialog()) {
        CheckOpenDialog();
        if (HomeScene::IsExist()) {
            HomeScene::Instance().SetFooterActive(false);
        }
    }
}

} // namespace drevan
