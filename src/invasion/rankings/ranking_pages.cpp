// The ranking pages' wiring, and the answers that they are entered with.
#include "invasion/rankings/ranking_pages.h"

#include "api/gateway.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/invasion_get_reward_dialog.h"
#include "invasion/rankings/invasion_ranking_manager.h"
#include "invasion/rankings/invasion_ranking_windows.h"
#include "invasion/rankings/invasion_reward_windows.h"
#include "invasion/rankings/ranking_calls.h"
#include "invasion/rankings/ranking_history.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/invasion_screens.h"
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

/// A step of the pages that is skipped once their scene is gone: an answer, or a frame's wait, that comes too late.
template <class F>
auto BindToPages(const RankingPages& pages, F function) {
    const Life life = pages.ranking ? pages.ranking->life() : pages.history ? pages.history->life() : Life();
    return [life, function = std::move(function)]<class... Args>
        requires std::invocable<F&, Args...>
    (Args&&... args) mutable {
        if (life.alive()) {
            function(static_cast<Args&&>(args)...);
        }
    };
}

/// Runs `step` at the next frame, with no page active to run it.
Routine AtNextFrame(Callback<void()> step) {
    co_await Seconds(0);
    step();
}

} // namespace

void RankingPages::Wire(const std::shared_ptr<const RankingPages>& pages) {
    if (pages->ranking) {
        pages->ranking->SetPages(pages);
        // A button whose page is absent leads nowhere, and is not shown.
        const Ref<InvRanking> ranking = pages->ranking;
        InvRanking::ManagerCallback force, reached;
        if (pages->force) {
            force = ranking->Bind([ranking](std::shared_ptr<InvasionRankingManager> manager) {
                ranking->ToForceReward(std::move(manager));
            });
        }
        if (pages->reached) {
            reached = ranking->Bind([ranking](std::shared_ptr<InvasionRankingManager> manager) {
                ranking->ToReachedRewardWindow(std::move(manager));
            });
        }
        ranking->SetCallback(std::move(force), std::move(reached));
    }
    const Ref<BaseInvasionRankingWindow> others[] = {pages->reached, pages->force, pages->rankRewards,
                                                     pages->rankingAlone};
    for (const Ref<BaseInvasionRankingWindow>& window : others) {
        if (window) {
            window->SetPages(pages);
        }
    }
    if (pages->history) {
        pages->history->SetPages(pages);
    }
    if (pages->claim) {
        pages->claim->SetPages(pages);
    }
}

void RankingPages::OpenGetRewardDialog(int invasionId, Callback<void(const InvasionGetRewardInfo&)> callback) const {
    if (claim) {
        claim->StartGetProcess(invasionId, std::move(callback), OpenClaim());
    }
}

void RankingPages::OpenGetRewardDialog(int invasionId, int rewardId,
                                       Callback<void(const InvasionGetRewardInfo&)> callback) const {
    if (claim) {
        claim->StartGetProcess(invasionId, rewardId, std::move(callback), OpenClaim());
    }
}

Callback<void()> RankingPages::OpenClaim() const {
    return claim->Bind([dialog = claim, hub = dialogs] {
        if (hub) {
            hub->OpenDialog(dialog);
        }
    });
}

bool RankingPages::IsOpenGetRewardDialog() const {
    return claim && claim->IsOpen();
}

void RankingPages::CloseGetRewardDialog() const {
    // The lines one by one lie over the claim and go first, leaving it on the layer.
    if (claim && claim->TakeBackKey()) {
        return;
    }
    if (IsOpenGetRewardDialog() && dialogs) {
        dialogs->CheckOpenDialog();
        if (PageNavigator::IsExist()) {
            PageNavigator::Instance().SetFooterActive(false);
        }
    }
}

void RankingPages::SetRankingData(int invasionId, TransitMode transit) const {
    const RankingPages pages = *this;
    QvApi::Call_invasion_ranking(
        QvApi::Create_invasion_ranking(invasionId),
        BindToPages(pages, [pages, invasionId, transit](bool success,
                                                        std::shared_ptr<Response_invasion_ranking> ranking) {
            if (!success) {
                return;
            }
            const auto read = std::make_shared<ReadAhead>();
            auto show = [pages, invasionId, transit, ranking, read](bool done,
                                                                    std::shared_ptr<Response_invasion_reward> reward) {
                if (!done) {
                    // The page is left as it was.
                    if (read->rowsFilled && pages.ranking) {
                        pages.ranking->DropRowsFilledAhead();
                    }
                    return;
                }
                if (!read->ranking) {
                    read->ranking.emplace().InitializeRankingData(*ranking);
                }
                pages.ShowRankings(invasionId, transit, std::move(*read->ranking), *reward, read->rowsFilled);
            };
            QvApi::Call_invasion_reward(QvApi::Create_invasion_reward(invasionId), BindToPages(pages, std::move(show)));
            // A request goes out at the frame after it is made, ahead of what this starts then: the ranking is read
            // into its records, and the ranking page's list filled with it, while the rewards are on their way.
            StartFreeRoutine(AtNextFrame(BindToPages(pages, [pages, ranking, read] {
                read->ranking.emplace().InitializeRankingData(*ranking);
                read->rowsFilled = pages.ranking && pages.ranking->FillRowsAhead(*read->ranking);
            })));
        }));
    // And the ranking page's rows are made while the ranking is on its way.
    StartFreeRoutine(AtNextFrame(BindToPages(pages, [pages] {
        if (pages.ranking) {
            pages.ranking->PrepareRows();
        }
    })));
}

void RankingPages::ShowRankings(int invasionId, TransitMode transit, InvasionRankingInfo info,
                                const Response_invasion_reward& reward, bool rowsFilled) const {
    auto manager = std::make_shared<InvasionRankingManager>();
    manager->SetData(invasionId, std::move(info), reward);
    // Opening the ranking hands the page of the rewards for points its lines as well.
    if (reached) {
        reached->SetRewardData(invasionId, manager->GetReachedRewardInfo());
    }
    if (transit == transit::Home_InvasionRanking) {
        if (ranking) {
            EnterAlone(*ranking, {manager, rowsFilled}, Slide::Forward, nullptr);
        }
        return;
    }
    // The ranking page holds it too, for the way back to it.
    if (ranking) {
        ranking->SetData(manager, rowsFilled);
    }
    if (transit == transit::Home_InvasionReachedReward) {
        if (reached) {
            EnterAlone(*reached, {invasionId, manager->GetReachedRewardInfo()}, Slide::Forward, nullptr);
        }
    } else if (transit == transit::Home_InvasionForceReward) {
        if (force && manager->GetForceRewardInfo().IsEnable()) {
            EnterAlone(*force, {manager->GetForceRewardInfo(), IsRunningInvasion(invasionId)}, Slide::Forward, nullptr);
        }
    }
}

void RankingPages::ToRanking(int invasionId) const {
    const RankingPages pages = *this;
    QvApi::Call_invasion_ranking(
        QvApi::Create_invasion_ranking(invasionId),
        BindToPages(pages, [pages](bool success, std::shared_ptr<Response_invasion_ranking> res) {
            if (!success) {
                return;
            }
            if (pages.ranking) {
                EnterAlone(*pages.ranking, {pages.ranking->manager()}, Slide::Forward, nullptr);
            }
            if (pages.rankingAlone) {
                InvasionRankingInfo info;
                info.InitializeRankingData(*res);
                pages.rankingAlone->SetRankingData(info);
            }
        }));
}

void RankingPages::OpenRankingHistory() const {
    if (history) {
        EnterAlone(*history, invasionInfo->invasionHistory, Slide::Forward, nullptr);
    }
}

bool RankingPages::IsRunningInvasion(int invasionId) const {
    return !invasionInfo->IsPreparation() && invasionId == invasionInfo->GetNowInvShcedule().invasionId;
}

void RankingPages::ToRankingRewardWindow(const Screen& from) const {
    if (!ranking || !PageNavigator::IsExist()) {
        return;
    }
    ScreenStack& screens = PageNavigator::Instance().Screens();
    // The ranking pages always come in from the right.
    if (screens.Contains(*ranking)) {
        screens.PopTo(from, *ranking, Slide::Forward);
    } else {
        screens.Replace(from, *ranking, {ranking->manager()}, Slide::Forward);
    }
}

void RankingPages::FetchRewards(int invasionId, std::function<void(const Response_invasion_reward&)> enter) {
    QvApi::Call_invasion_reward(
        QvApi::Create_invasion_reward(invasionId),
        [enter = std::move(enter)](bool success, std::shared_ptr<Response_invasion_reward> res) {
            if (success) {
                enter(*res);
            }
        });
}

} // namespace drevan
