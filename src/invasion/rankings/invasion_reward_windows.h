#pragma once

#include "invasion/rankings/invasion_ranking_windows.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class AffiliationGauge;

/// A side's line of the side rewards: won, lost or drawn, the side, and its rewards.
class InvasionForceRewardItem : public InfiniteScrollItem<InvasionForceRewardData> {
public:
    void UpdateContent(const InvasionForceRewardData& data, Callback<void(int)> onClick,
                       Callback<void(InvasionForceRewardData)> onClickData) override;
    void SetData(const InvasionForceRewardData& data);
    void OnClickItem(int slot);

private:
    COMPONENT(InvasionForceRewardItem, InfiniteScrollItem<InvasionForceRewardData>);
    void SetHeader(const InvasionForceRewardData& data);

    Ref<Text> _titleText;
    Ref<Text> _forceText;
    std::vector<Ref<SceneObject>> _rewardNumObj;
    std::vector<Ref<Text>> _numText;
    std::vector<Ref<TemplateCreate>> _itemTemplates;

    InvasionForceRewardData _data;
    std::vector<Ref<ItemCreate>> _itemCreate;
    std::vector<std::shared_ptr<ItemData>> _itemData;
};

class InvasionForceRewardInfiniteScroll : public InfiniteScrollEx<InvasionForceRewardData> {
public:
    /// None clears the list.
    void SetData(std::vector<InvasionForceRewardData> datas);

private:
    COMPONENT(InvasionForceRewardInfiniteScroll, InfiniteScrollEx<InvasionForceRewardData>);
};

/// What the side rewards' page shows.
struct ForceRewardsShown {
    InvasionForceRewardInfo info;
    /// The event still runs.
    bool running = false;
};

/// The rewards of an event's two sides by its outcome, with the final standing and which side won. A screen entered
/// with the rewards it shows.
class InvasionForceRewardWindow : public BaseInvasionRankingWindow, public ScreenOf<ForceRewardsShown> {
public:
    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void OnEnter(const ForceRewardsShown& shown, Slide slide) override;
    /// Back from a page that showed the footer (the menu does as it closes), it takes the whole screen again.
    void OnShownAgain() override;
    /// Back to the ranking page, as it was left.
    void ToRankingRewardWindow();

    /// An info without side lines leaves the page as it was.
    void SetRewardData(const InvasionForceRewardInfo& forceRewardInfo);
    /// Whether the event of the next info still runs; set before it.
    void SetInProgress(bool running) { inProgress = running; }
    void OnClickToRanking();

    bool isOnTransitMode(TransitMode mode) const override;
    const InvasionForceRewardInfo& info() const { return invasionForceRewardInfo; }

private:
    COMPONENT(InvasionForceRewardWindow, BaseInvasionRankingWindow);
    void OnBegin() override;

    Ref<InvasionForceRewardInfiniteScroll> invasionRewardScroll;
    Ref<Text> affiliationTitleText;
    Ref<Text> affiliationText;
    Ref<AffiliationGauge> gauge;
    Ref<SceneObject> winImage;
    Ref<SceneObject> loseImage;
    Ref<SceneObject> drawImage;
    Ref<Text> winText;
    Ref<Text> loseText;
    Ref<Text> drawText;
    InvasionForceRewardInfo invasionForceRewardInfo;
    bool inProgress = false;
    const char* drawKey = "HO_RNK_40";
};

/// What the page of the rewards by place shows.
struct RankRewardsShown {
    int invasionId = 0;
    InvasionRewardInfo info;
};

/// The rewards by final place of each of the four rankings, a kind at a time. A screen entered with the rewards it
/// shows.
class InvasionRewardWindow : public BaseInvasionRankingWindow, public ScreenOf<RankRewardsShown> {
public:
    NESTED_ENUM(RewardWindowType, NowReward, PastReward);

    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void OnEnter(const RankRewardsShown& shown, Slide slide) override;
    /// Back from a page that showed the footer (the menu does as it closes), it takes the whole screen again.
    void OnShownAgain() override;
    /// Fetches the ranking alone of its event, and shows the ranking page with it.
    void ToRanking();

    void SetRewardData(RewardWindowType rewardWindowType, const InvasionRewardInfo& rewardInfo);
    void SetRewardType(InvasionPointRankingType type);
    void OnClickNext();
    void OnClickBack();
    void OnClickToRanking();

    bool isOnTransitMode(TransitMode mode) const override;
    InvasionPointRankingType rankingType() const {
        return InvasionRankingWindow::rankingTypes[size_t(targetRankingIndex)];
    }

private:
    COMPONENT(InvasionRewardWindow, BaseInvasionRankingWindow);
    void Page(int step);

    int targetRankingIndex = 0;
    Ref<InvasionRewardInfiniteScroll> invasionRewardScroll;
    Ref<Text> invasionPointText;
    Ref<Text> invasionPointTitleText;
    Ref<Text> invasionRankText;
    Ref<Text> invasionRankTitleText;
    InvasionRewardInfo invasionRewardInfo;
    int targetInvasionId = 0;
};

} // namespace drevan
