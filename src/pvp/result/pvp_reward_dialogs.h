#pragma once

#include "pvp/pvp_list_items.h"
#include "pvp/result/pvp_staggered_scroll.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"
#include "units/items/item_data.h"

namespace drevan {

class ItemCreate;
class PvPCradleBonusInfiniteScroll;
class Text;
class Toggle;

/// One row of the rewards for a range of places or for a count of medals: the range or the count, up to three
/// rewards, and whether it is the player's or already reached.
class PvPRewardItem : public InfiniteScrollItem<PvPRewardData> {
public:
    void SetData(const PvPRewardData& data);
    void UpdateContent(const PvPRewardData& data, Callback<void(int)> onClick,
                       Callback<void(PvPRewardData)> onClickData) override;
    void OnClickItem(int slot);
    /// "HO_PVP_06" with the medals, one place, or a range of places.
    static std::string HeaderText(const PvPRewardData& data);

private:
    COMPONENT(PvPRewardItem, InfiniteScrollItem<PvPRewardData>);

    Ref<Text> _compensationNumberText;
    Ref<SceneObject> _userPlaceFrame;
    Ref<SceneObject> _complateIcon;
    std::vector<Ref<SceneObject>> _rewardNumObj;
    std::vector<Ref<Text>> _numText;
    std::vector<Ref<ItemCreate>> _itemCreate;
    PvPRewardData _data;
    std::vector<std::optional<ItemData>> _itemData;
};

/// The rewards by medals. Its rows are those of the rewards by place, so they slide in the same way.
class PvPArrivalCompensationInfiniteScroll : public PvPStaggeredScroll<PvPRewardData> {
    COMPONENT(PvPArrivalCompensationInfiniteScroll, PvPStaggeredScroll<PvPRewardData>);
};

/// The rewards by place, sliding in.
class PvPRankingRewardInfiniteScroll : public PvPStaggeredScroll<PvPRewardData> {
    COMPONENT(PvPRankingRewardInfiniteScroll, PvPStaggeredScroll<PvPRewardData>);
};

/// Announces one reward that the medals have reached. Its close runs the action, which shows the next.
class PvPArrivalCompensationDialog : public DialogBase {
public:
    void CreatDialog(const CounterReward& rewardData, int currentMedalNum, Callback<void()> onCallBack);
    void onClickClose() override;
    void onClickNo() override {}
    void onClickYes() override {}

private:
    COMPONENT(PvPArrivalCompensationDialog, DialogBase);

    Ref<Text> _gainMedal;
    Ref<Text> _userMedal;
    Ref<Text> _subTitle;
    Ref<Text> _rewardText;
    Callback<void()> _onCallBack;
};

/// A season's rewards in three tabs: by final place, by medals reached, and what a cradle can hold. A past season
/// has no cradle tab.
class PvPReward : public HomeUIBase {
public:
    NESTED_ENUM(RewardType, Ranking, Arrival, Cradle);

    /// The rows of the medal rewards for a player with `medals`, and which of them is the next target.
    struct ArrivalRows {
        std::vector<PvPRewardData> rows;
        int userIndex = -1;
        int nextMedals = 0;
    };
    static ArrivalRows MakeArrivalRows(const Response_pvp_reachedRewardList& response);
    /// The first range that holds the place, marked as the player's; -1 when none does.
    static int MarkRankRange(std::vector<PvPRewardData>& rows, int place);
    static std::vector<PvPRewardData> MakeRankingRows(const Response_pvp_rankingRewardList& response);

    void SetData(Callback<void()> onBack, Callback<void(int)> onClickRankingButton, RewardType openTabType, bool record,
                 int pvpId);
    void ChangeTab(RewardType type);
    void OnClickRanking() { ChangeTab(RewardType::Ranking); }
    void OnClickCompensation() { ChangeTab(RewardType::Arrival); }
    void OnClickCradle() { ChangeTab(RewardType::Cradle); }
    void OnClickRankingDialog();
    void OnClickRankingInfo();
    void OnClickArrivalInfo();
    void OnClickClose();

    /// Whether the page takes the mode of the rewards; the rewards by place may open in the ranking instead.
    void SetShownForRewards(bool shown) { _shownForRewards = shown; }
    bool isOnTransitMode(TransitMode mode) const override;
    void BackKeyClose() override;
    std::string titleTextTag() const override { return "HO_PVP_RWA_01"; }

private:
    COMPONENT(PvPReward, HomeUIBase);

    int AskedPvpId() const;
    void UpdateTabButtons();
    void UpdateData();
    void Fetch();
    void Show();
    void SetInfo();
    void InitList();
    void SetHeader();

    Ref<PvPRankingRewardInfiniteScroll> _rankingInfiniteScroll;
    Ref<PvPArrivalCompensationInfiniteScroll> _arrivalInfiniteScroll;
    Ref<PvPCradleBonusInfiniteScroll> _cradleInfiniteScroll;
    Ref<Text> _headerText;
    Ref<Text> _PvPTitle;
    std::vector<Ref<SceneObject>> _infoObj;
    std::vector<Ref<Toggle>> _tabToggles;
    Ref<SceneObject> _playerNotJoinText;
    Ref<SceneObject> _playerRank;
    Ref<Text> _playerRankNumber;
    Ref<Text> _nowMedalText;
    Ref<Text> _nextMedalText;
    Ref<SceneObject> _cradleListBg;

    Callback<void()> _onBack;
    Callback<void(int)> _onClickRankingButtonCallback;
    int _pvpId = 0;
    std::string _pvpName;
    RewardType _rewardType = RewardType::Arrival;
    bool _isRecord = false;
    bool _shownForRewards = true;
    std::vector<PvPRewardData> _rankingRewardData;
    bool _rankingRewardRequested = false;
    bool _rankingFirstOpen = true;
    int _userRankNum = 0;
    int _userRankIndex = -1;
    std::vector<PvPRewardData> _arrivalRewardData;
    bool _arrivalRewardRequested = false;
    bool _arrivalFirstOpen = true;
    int _userMedalsNum = -1;
    int _nextMedalsNum = 0;
    int _userArrivalIndex = -1;
    bool _isJoin = false;
    std::vector<PvPCradleBonusData> _cradleBonusData;
    bool _cradleBonusRequested = false;
};

} // namespace drevan
