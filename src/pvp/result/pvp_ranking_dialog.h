#pragma once

#include "engine/core/routine.h"
#include "pvp/pvp_list_items.h"
#include "pvp/result/pvp_staggered_scroll.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"

#include <array>

namespace drevan {

class CharaParam;
class HomeUnitIcon;
class PvPRankingRewardInfiniteScroll;
class RawImage;
class Text;
class Texture;
class Toggle;

/// One place of a ranking: its decoration for the first three, the name, wins and losses, medals, the unit the player
/// leads with, and a mark on the player's own row.
class PvPRankingItem : public Component {
public:
    void SetData(const PvPRankingItemData& data);
    static std::shared_ptr<CharaParam> GetCharaParam(int unitId, int level);

private:
    COMPONENT(PvPRankingItem, Component);

    std::vector<Ref<SceneObject>> _rankObjs;
    Ref<RawImage> _rankNumImage;
    Ref<Text> _rankingText;
    Ref<Text> _userNameText;
    Ref<Text> _winLoseText;
    Ref<Text> _medalText;
    Ref<SceneObject> _myUserImage;
    Ref<SceneObject> _myUserIcon;
    Ref<SceneObject> _unitIconRoot;
    Ref<SceneObject> _unitIconTemplate;
    Ref<SceneObject> _unitIconObj;
    int _rankNum = 0;
    std::vector<std::shared_ptr<Texture>> _rankTex;
};

class PvPRankingInfiniteScrollItem : public InfiniteScrollItem<PvPRankingItemData> {
public:
    void UpdateContent(const PvPRankingItemData& data, Callback<void(int)> onClick,
                       Callback<void(PvPRankingItemData)> onClickData) override;

private:
    COMPONENT(PvPRankingInfiniteScrollItem, InfiniteScrollItem<PvPRankingItemData>);

    Ref<PvPRankingItem> rankingItem;
};

class PvPRankingInfiniteScroll : public PvPStaggeredScroll<PvPRankingItemData> {
    COMPONENT(PvPRankingInfiniteScroll, PvPStaggeredScroll<PvPRankingItemData>);
};

/// A season's ranking in four tabs: the top, the places round the player, friends, and the rewards by place. A season
/// that is over (or a past one from the history) shows the record: only the top and the rewards, the player's own row
/// first.
class PvPRankingDialog : public HomeUIBase {
public:
    NESTED_ENUM(RankingType, Top, My, Friend, Reward);

    static constexpr std::array<std::string_view, 3> textureNameList = {"language/{0}/texture/text/ranking_1",
                                                                        "language/{0}/texture/text/ranking_2",
                                                                        "language/{0}/texture/text/ranking_3"};

    /// Fills the dialog for a season and shows `openTab` once the place pictures are loaded.
    void SetData(int pvpId, Callback<void()> onBackCalback, RankingType openTab = RankingType::Top);
    void OnClickTopRankingTab();
    void OnClickMyRankingTab();
    void OnClickFriendTab();
    void OnClickRewardTab();
    void ChangeTab(RankingType type);
    void OnClickMyRankingButton();
    void SetCenterMyRankingItem();
    /// Where the content stands so that row `index` is in the middle of the view.
    static float CenterPosition(float viewSize, float itemSize, float spaceSize, float contentSize, int index);
    void SetCenterItem(float viewSize, float itemSize, float spaceSize, const Ref<SceneObject>& content, int index);

    /// Whether the dialog also takes the mode of the rewards, for the rewards by place.
    void SetShownForRewards(bool shown) { _shownForRewards = shown; }
    void Open() override;
    void Close() override;
    bool isOnTransitMode(TransitMode mode) const override;
    void BackKeyClose() override;
    std::string titleTextTag() const override { return "HO_PVP_RWA_01"; }

    RankingType currentType() const { return _currentRankingType; }
    bool isHistory() const { return _isHistory; }
    bool isAggregate() const { return _isAggregate; }
    int topRankIndex() const { return _topRankIndex; }
    int nearRankIndex() const { return _nearRankIndex; }
    int rewardIndex() const { return _rewardIndex; }
    const std::vector<PvPRankingItemData>& rows() const { return itemDataList; }

private:
    COMPONENT(PvPRankingDialog, HomeUIBase);

    Routine LoadPlaceImages(Callback<void()> then);
    void ShowTab(RankingType type);
    void FetchRanking();
    void FetchReward();
    void SetInfo();
    void SetTitle();
    void SetList();
    void SwitchToggle();
    Ref<InfiniteScrollBase> ShownList() const;
    /// The player's row in the current tab; -1 for none.
    int PlayerIndex() const;
    void SetRankIndex(RankingType type, int index);

    RankingType _currentRankingType = RankingType::Top;
    Ref<Text> _headerText;
    Ref<Text> _pvpNameText;
    Ref<SceneObject> _notJoinText;
    Ref<Text> _myRankNumberText;
    Ref<SceneObject> _myRank;
    Ref<SceneObject> _aggregateText;
    Ref<SceneObject> _content;
    Ref<PvPRankingInfiniteScroll> _infiniteScroll;
    Ref<PvPRankingRewardInfiniteScroll> _rewardInfiniteScroll;
    std::vector<Ref<Toggle>> _tabToggles;

    Callback<void()> _onBack;
    int _currentPvpId = 0;
    bool _isHistory = false;
    bool _isAggregate = false;
    bool _shownForRewards = true;
    std::string _pvpName;
    int _userRankNum = 0;
    std::vector<PvPRankingItemData> itemDataList;
    int _topRankIndex = -1;
    int _nearRankIndex = -1;
    int _rewardIndex = -1;
    std::vector<PvPRewardData> _rankingRewardData;
    bool _rankingRewardRequested = false;
    bool _rankingFirstOpen = true;
    std::vector<std::shared_ptr<Texture>> _numberTex;
};

} // namespace drevan
