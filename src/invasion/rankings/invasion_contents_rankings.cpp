// The hub's part in the rankings: it fetches an event's ranking and rewards, and leads between the ranking pages.
#include "api/gateway.h"
#include "assets/sound/sound_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/invasion_get_reward_dialog.h"
#include "invasion/rankings/invasion_ranking_manager.h"
#include "invasion/rankings/invasion_ranking_windows.h"
#include "invasion/rankings/invasion_reward_windows.h"
#include "invasion/rankings/ranking_history.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

namespace {

/// A ranking read while its rewards are on their way.
struct ReadAhead {
    std::optional<InvasionRankingInfo> ranking;
    /// The ranking page's list was filled with it then.
    bool rowsFilled = false;
};

} // namespace

void InvasionContents::WireRankings(Callback<void()> close) {
    if (invRanking) {
        invRanking->Initialize(invasionInfo, this, close);
        invRanking->SetCallback(
            Bind([this](std::shared_ptr<InvasionRankingManager> manager) { ToForceReward(std::move(manager)); }),
            Bind([this](std::shared_ptr<InvasionRankingManager> manager) {
                ToReachedRewardWindow(std::move(manager));
            }));
    }
    const Ref<BaseInvasionRankingWindow> others[] = {reachedRewardWindow, forceRewardWindow, rewardWindow,
                                                     rankingWindow};
    for (const Ref<BaseInvasionRankingWindow>& window : others) {
        if (window) {
            window->Initialize(invasionInfo, this, close);
        }
    }
}

void InvasionContents::SetRankingData(int invasionId, TransitMode transit) {
    QvApi::Call_invasion_ranking(
        QvApi::Create_invasion_ranking(invasionId),
        Bind([this, invasionId, transit](bool success, std::shared_ptr<Response_invasion_ranking> ranking) {
            if (!success) {
                return;
            }
            const auto read = std::make_shared<ReadAhead>();
            auto show = [this, invasionId, transit, ranking, read](bool done,
                                                                   std::shared_ptr<Response_invasion_reward> reward) {
                if (!done) {
                    // The page is left as it was.
                    if (read->rowsFilled && invRanking) {
                        invRanking->DropRowsFilledAhead();
                    }
                    return;
                }
                if (!read->ranking) {
                    read->ranking.emplace().InitializeRankingData(*ranking);
                }
                ShowRankings(invasionId, transit, std::move(*read->ranking), *reward, read->rowsFilled);
            };
            QvApi::Call_invasion_reward(QvApi::Create_invasion_reward(invasionId), Bind(std::move(show)));
            // A request goes out at the frame after it is made, ahead of what this starts then: the ranking is read
            // into its records, and the ranking page's list filled with it, while the rewards are on their way.
            CallAfter(0, [this, ranking, read] {
                read->ranking.emplace().InitializeRankingData(*ranking);
                read->rowsFilled = invRanking && invRanking->FillRowsAhead(*read->ranking);
            });
        }));
    // And the ranking page's rows are made while the ranking is on its way.
    CallAfter(0, [this] {
        if (invRanking) {
            invRanking->PrepareRows();
        }
    });
}

void InvasionContents::ShowRankings(int invasionId, TransitMode transit, InvasionRankingInfo ranking,
                                    const Response_invasion_reward& reward, bool rowsFilled) {
    auto manager = std::make_shared<InvasionRankingManager>();
    manager->SetData(invasionId, std::move(ranking), reward);
    if (invRanking) {
        invRanking->SetData(manager, rowsFilled);
    }
    if (reachedRewardWindow) {
        reachedRewardWindow->SetRewardData(invasionId, manager->GetReachedRewardInfo());
    }
    if (transit == transit::Home_InvasionForceReward) {
        if (!manager->GetForceRewardInfo().IsEnable() || !forceRewardWindow) {
            return;
        }
        forceRewardWindow->SetInProgress(IsRunningInvasion(invasionId));
        forceRewardWindow->SetRewardData(manager->GetForceRewardInfo());
    }
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(transit);
        PageNavigator::Instance().SetFooterActive(false);
    }
}

void InvasionContents::OpenRankingRewardWindow() {
    OpenRankingRewardWindow(invasionInfo->targetRankingInvasionId);
}

void InvasionContents::OpenRankingRewardWindow(int invasionId) {
    SetRankingData(invasionId, transit::Home_InvasionRanking);
}

void InvasionContents::OpenRankingHistory() {
    if (!rankingHistory || !PageNavigator::IsExist()) {
        return;
    }
    PageNavigator::Instance().TransitTo(transit::Home_InvasionRankingHistory);
    PageNavigator::Instance().SetFooterActive(false);
    rankingHistory->SetData(Bind([] { InvasionTop::ToInvasionTop(); }),
                            Bind([this](int id) { SelectPastInvasion(id); }), invasionInfo->invasionHistory);
}

void InvasionContents::SelectPastInvasion(int id) {
    Sound().PlaySeOk();
    targetRankingInvasionId = id;
    if (rankingWindow) {
        rankingWindow->SetChangeCallback(Bind([this] { ToForceReward(); }));
        rankingWindow->SetChangeButtonTag("HO_RNK_33");
    }
    SetRankingData(id, transit::Home_InvasionRanking);
}

void InvasionContents::ToInvasionOpenRanking() {
    targetRankingInvasionId = invasionInfo->GetNowInvShcedule().invasionId;
    if (rankingWindow) {
        rankingWindow->SetChangeCallback(Bind([this] { ToReachedRewardWindow(); }));
        rankingWindow->SetChangeButtonTag("HO_RNK_32");
    }
    ToRanking();
}

namespace {

void ShowPage(TransitMode mode) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(mode);
        PageNavigator::Instance().SetFooterActive(false);
    }
}

} // namespace

void InvasionContents::ToRanking() {
    QvApi::Call_invasion_ranking(QvApi::Create_invasion_ranking(targetRankingInvasionId),
                                 Bind([this](bool success, std::shared_ptr<Response_invasion_ranking> res) {
                                     if (!success) {
                                         return;
                                     }
                                     ShowPage(transit::Home_InvasionRanking);
                                     if (rankingWindow) {
                                         InvasionRankingInfo info;
                                         info.InitializeRankingData(*res);
                                         rankingWindow->SetRankingData(info);
                                     }
                                 }));
}

/// Asks for the rewards of that event and, when they come and the page is there, shows `mode` and fills the page.
void InvasionContents::FetchRewards(int invasionId, TransitMode mode, Ref<BaseInvasionRankingWindow> page,
                                    std::function<void(const Response_invasion_reward&)> fill) {
    QvApi::Call_invasion_reward(
        QvApi::Create_invasion_reward(invasionId),
        [mode, page, fill = std::move(fill)](bool success, std::shared_ptr<Response_invasion_reward> res) {
            if (success && page) {
                ShowPage(mode);
                fill(*res);
            }
        });
}

void InvasionContents::ToReward() {
    FetchRewards(targetRankingInvasionId, transit::Home_InvasionReward, rewardWindow,
                 [page = rewardWindow](const Response_invasion_reward& res) {
                     InvasionRewardInfo info;
                     info.InitializeRewardData(res);
                     page->SetRewardData(InvasionRewardWindow::RewardWindowType::NowReward, info);
                 });
}

void InvasionContents::ToReachedRewardWindow() {
    targetRankingInvasionId = invasionInfo->targetRankingInvasionId;
    FetchRewards(targetRankingInvasionId, transit::Home_InvasionReachedReward, reachedRewardWindow,
                 [page = reachedRewardWindow, id = targetRankingInvasionId](const Response_invasion_reward& res) {
                     InvasionReachedRewardInfo info;
                     info.InitializeReachedRewardData(res);
                     page->SetRewardData(id, info);
                 });
}

void InvasionContents::ToForceReward() {
    FetchRewards(targetRankingInvasionId, transit::Home_InvasionForceReward, forceRewardWindow,
                 [page = forceRewardWindow,
                  running = IsRunningInvasion(targetRankingInvasionId)](const Response_invasion_reward& res) {
                     InvasionForceRewardInfo info;
                     if (!res.forcereward.empty()) {
                         info.InitializeForceRewardInfo(res.forcereward.front(), res.forceSetting);
                     }
                     page->SetInProgress(running);
                     page->SetRewardData(info);
                 });
}

void InvasionContents::ToForceReward(std::shared_ptr<InvasionRankingManager> manager) {
    if (!manager || !forceRewardWindow) {
        return;
    }
    ShowPage(transit::Home_InvasionForceReward);
    forceRewardWindow->SetInProgress(IsRunningInvasion(manager->invasionId()));
    forceRewardWindow->SetRewardData(manager->GetForceRewardInfo());
}

bool InvasionContents::IsRunningInvasion(int invasionId) const {
    return !invasionInfo->IsPreparation() && invasionId == invasionInfo->GetNowInvShcedule().invasionId;
}

void InvasionContents::OpenForceRewardWindow() {
    SetRankingData(invasionInfo->targetRankingInvasionId, transit::Home_InvasionForceReward);
}

void InvasionContents::ToRankingRewardWindow() {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(transit::Home_InvasionRanking);
    }
    if (invRanking) {
        invRanking->SetData();
    }
}

void InvasionContents::OpenReachedRewardWindow() {
    SetRankingData(invasionInfo->targetRankingInvasionId, transit::Home_InvasionReachedReward);
}

void InvasionContents::ToReachedRewardWindow(std::shared_ptr<InvasionRankingManager> manager) {
    if (!manager || !reachedRewardWindow || !PageNavigator::IsExist()) {
        return;
    }
    PageNavigator::Instance().TransitTo(transit::Home_InvasionReachedReward);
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
        if (PageNavigator::IsExist()) {
            PageNavigator::Instance().SetFooterActive(false);
        }
    }
}

} // namespace drevan
