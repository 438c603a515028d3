#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "ui/pages/transit_mode.h"

#include <functional>
#include <memory>

namespace drevan {

class InvasionContents;
class InvasionForceRewardWindow;
class InvasionGetRewardDialog;
class InvasionInfo;
class InvasionRankingManager;
class InvasionRankingWindow;
class InvasionReachedRewardWindow;
class InvasionRewardWindow;
class InvRanking;
struct InvasionGetRewardInfo;
struct InvasionRankingInfo;
class RankingHistory;
class Screen;
struct Response_invasion_reward;

/// The pages of an event's rankings, which lead to each other. Whoever holds the windows makes it once and hands it
/// to each; every page is a screen of the navigator's stack, entered with what it shows.
///
/// What the server must be asked for first is asked here: the answer enters its page, which stands alone on the
/// stack as every place of the invasion that the player reaches from anywhere does. A page that needs no answer is
/// pushed over the one that leads to it, and the way back to the ranking returns to it.
struct RankingPages {
    Ref<InvRanking> ranking;
    Ref<InvasionReachedRewardWindow> reached;
    Ref<InvasionForceRewardWindow> force;
    /// The rewards by place of the four rankings.
    Ref<InvasionRewardWindow> rankRewards;
    /// The ranking without its rewards, which has no page of its own.
    Ref<InvasionRankingWindow> rankingAlone;
    Ref<RankingHistory> history;
    /// The claim of rewards for points, over the reached rewards.
    Ref<InvasionGetRewardDialog> claim;
    /// Whose dim the claim opens under, on the stack's dialog layer.
    Ref<InvasionContents> dialogs;
    std::shared_ptr<InvasionInfo> invasionInfo;

    /// Hands the pages to each, with their buttons.
    static void Wire(const std::shared_ptr<const RankingPages>& pages);

    /// Fetches the ranking and the rewards of that event, gives them to the ranking pages and enters the page of
    /// `transit`; the side rewards only when the event has some.
    void SetRankingData(int invasionId, TransitMode transit) const;
    /// Fetches the ranking alone of that event: the ranking page shows again as it was left, and the ranking without
    /// its rewards is filled with it.
    void ToRanking(int invasionId) const;
    /// The events that are over, whose rankings can be opened.
    void OpenRankingHistory() const;
    /// The event of that id is the one that runs now, not over yet.
    bool IsRunningInvasion(int invasionId) const;
    /// Back to the ranking page from one of its rewards (`from`, on top), as it was left: under `from` when it led
    /// there, else in its place.
    void ToRankingRewardWindow(const Screen& from) const;
    /// Claims every reward for points of that event, or the one of `rewardId`; `callback` hears what was paid, and
    /// the claim opens over the page when something was.
    void OpenGetRewardDialog(int invasionId, Callback<void(const InvasionGetRewardInfo&)> callback) const;
    void OpenGetRewardDialog(int invasionId, int rewardId, Callback<void(const InvasionGetRewardInfo&)> callback) const;
    bool IsOpenGetRewardDialog() const;
    /// As the claim's close button: its lines first when they lie over it, else the claim, and the footer stays
    /// hidden.
    void CloseGetRewardDialog() const;
    /// Asks for the rewards of that event; `enter` hears them when they come.
    static void FetchRewards(int invasionId, std::function<void(const Response_invasion_reward&)> enter);

private:
    /// Opens the claim under the dim, once something was paid.
    Callback<void()> OpenClaim() const;
    /// What `SetRankingData` does once both answers have come; `rowsFilled` when the ranking page's list was filled
    /// with that ranking ahead.
    void ShowRankings(int invasionId, TransitMode transit, InvasionRankingInfo info,
                      const Response_invasion_reward& reward, bool rowsFilled) const;
};

} // namespace drevan
