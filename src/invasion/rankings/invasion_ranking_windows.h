#pragma once

#include "invasion/rankings/invasion_ranking_manager.h"
#include "ui/lists/infinite_scroll_ex.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/screen_stack.h"
#include "ui/pages/transit_mode.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace drevan {

class CanvasGroup;
class CharaParam;
class InvasionContents;
class InvasionInfo;
class ItemCreate;
class Image;
class ItemData;
struct RankingPages;
class Sprite;
class TemplateCreate;
class Text;
class Toggle;
namespace Vosk {
class Tween;
}

/// A row of a ranking: medal or place, name, side, points, the unit they show, and a mark on the player's own.
class InvasionRankingItem : public Component {
public:
    void SetData(const InvasionRankingUserData& data);
    int rankNum() const { return _rankNum; }

private:
    COMPONENT(InvasionRankingItem, Component);
    /// The row's unit icon, under its root.
    Ref<SceneObject> MakeUnitIcon();

    std::vector<Ref<SceneObject>> _rankObjs;
    Ref<Text> _rankingText;
    Ref<Text> _userNameText;
    Ref<Text> _winLoseText;
    Ref<Text> _medalText;
    Ref<SceneObject> _myUserImage;
    Ref<SceneObject> _myUserIcon;
    Ref<SceneObject> _unitIconRoot;
    Ref<SceneObject> _unitIconTemplate;
    Ref<Text> forceTypeText;
    Ref<Text> pointText;
    Ref<SceneObject> _unitIconObj;
    int _rankNum = 0;
};

class InvasionRankingInfiniteScrollItem : public InfiniteScrollItem<InvasionRankingUserData> {
public:
    void UpdateContent(const InvasionRankingUserData& data, Callback<void(int)> onClick,
                       Callback<void(InvasionRankingUserData)> onClickData) override;

private:
    COMPONENT(InvasionRankingInfiniteScrollItem, InfiniteScrollItem<InvasionRankingUserData>);

    Ref<InvasionRankingItem> rankingItem;
};

/// The players of a ranking, whose rows slide in one after another, 0.1 s apart, opened at one of them.
class InvasionRankingInfiniteScroll : public InfiniteScrollEx2<InvasionRankingUserData> {
public:
    static constexpr float INTERVAL_DELAY = 0.1f;

    /// None clears the list.
    void SetData(std::vector<InvasionRankingUserData> datas, int index);
    /// The unit that a row's icon shows, as far as the icon shows it: the first level of the unit the server names,
    /// made once for all the rows that name it; none for a unit that the game data lacks.
    std::shared_ptr<CharaParam> PreviewUnit(int unitId);

private:
    COMPONENT(InvasionRankingInfiniteScroll, InfiniteScrollEx2<InvasionRankingUserData>);

    std::unordered_map<int, std::shared_ptr<CharaParam>> _previewUnits;
};

/// A reward line: its places or points, up to as many rewards as it has slots, and for points its claim button.
class InvasionRewardItem : public InfiniteScrollItem<InvasionRewardNodeData> {
public:
    void UpdateContent(const InvasionRewardNodeData& data, Callback<void(int)> onClick,
                       Callback<void(InvasionRewardNodeData)> onClickData) override;
    void SetData(const InvasionRewardNodeData& data);
    /// What the claim button does with a receivable line.
    void SetGetRewardCallback(Callback<void(InvasionRewardNodeData)> callback) {
        getRewardCallback = std::move(callback);
    }
    void OnClickGetRewardButton();
    void OnClickItem(int slot);

    /// The slots of a reward row: slot k shows reward k in a widget made from its template on first use, with its
    /// amount; the slots past the rewards are hidden. A tap on a slot runs `onTap` with its index.
    static void SetItems(const std::vector<InvResRewardItem>& rewards, const std::vector<Ref<SceneObject>>& groups,
                         const std::vector<Ref<Text>>& numbers, const std::vector<Ref<TemplateCreate>>& templates,
                         std::vector<Ref<ItemCreate>>& widgets, std::vector<std::shared_ptr<ItemData>>& items,
                         const std::function<void(int)>& onTap);

private:
    COMPONENT(InvasionRewardItem, InfiniteScrollItem<InvasionRewardNodeData>);
    void SetHeader(const InvasionRewardNodeData& data);

    Ref<Text> _compensationNumberText;
    Ref<SceneObject> _userPlaceFrame;
    Ref<SceneObject> _complateIcon;
    Ref<SceneObject> _complateFade;
    std::vector<Ref<SceneObject>> _rewardNumObj;
    std::vector<Ref<Text>> _numText;
    std::vector<Ref<TemplateCreate>> _itemTemplates;
    std::shared_ptr<Sprite> enableButtonSprite;
    std::shared_ptr<Sprite> disableButtonSprite;
    Ref<Image> getRewardButtonImage;
    Ref<Text> getRewardButtonText;
    /// Where the claim button's face is drawn by the theme, a claimed line shows this mark of its state in its place.
    Ref<SceneObject> _receivedMark;

    InvasionRewardNodeData _data;
    std::vector<Ref<ItemCreate>> _itemCreate;
    std::vector<std::shared_ptr<ItemData>> _itemData;
    Callback<void(InvasionRewardNodeData)> getRewardCallback;
};

/// Reward lines; a line for points can be claimed from its row when the list has a claim action.
class InvasionRewardInfiniteScroll : public InfiniteScrollEx<InvasionRewardNodeData> {
public:
    void SetData(std::vector<InvasionRewardNodeData> datas, Callback<void(int)> getRewardCallback);

private:
    COMPONENT(InvasionRewardInfiniteScroll, InfiniteScrollEx<InvasionRewardNodeData>);
};

/// Base of the ranking and reward pages: they slide in from the right, fade with their slide, and go back to the
/// invasion's top on the back key.
class BaseInvasionRankingWindow : public HomeUIBase {
public:
    /// Called once by the hub.
    virtual void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> content, Callback<void()> close);
    /// The other pages, that its moves lead to; handed once.
    void SetPages(std::shared_ptr<const RankingPages> pages) { rankingPages = std::move(pages); }
    void SetTitleText(const std::string& text);

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    void OnFrame() override;
    void OnClickButtonClose();

protected:
    /// The titles over the player's own points and place.
    static void SetStandingTitles(Text& pointTitle, Text& rankTitle);
    /// The player's points and place; a place of 0 reads "-" when `dashForNone`, else as the number.
    static void SetStanding(Text& point, Text& rank, uint64_t points, int place, bool dashForNone);
    /// A ranking in `list` opened at the player's row, or the tally notice when nobody is listed; answers the index
    /// of the player's row, none when the ranking was not shown.
    static std::optional<int> ShowRanking(const InvasionRankingData* data, InvasionRankingInfiniteScroll& list,
                                          SceneObject& aggregate, Text& point, Text& rank, bool dashForNone);
    /// The rank rewards of a ranking in `list`, without claims; false when there are none.
    static bool ShowRankRewards(const InvasionRewardData* data, InvasionRewardInfiniteScroll& list, Text& point,
                                Text& rank, bool dashForNone);

    Ref<Text> titleText;
    Callback<void()> onCloseCallback;
    std::shared_ptr<InvasionInfo> invasionInfo;
    Ref<InvasionContents> invasionContent;
    std::shared_ptr<const RankingPages> rankingPages;
    bool isBackIn = false;
    Ref<Vosk::Tween> pageTween;
    Ref<CanvasGroup> canvasGroup;

private:
    COMPONENT(BaseInvasionRankingWindow, HomeUIBase);
};

/// What the ranking page shows: an event's ranking and rewards.
struct RankingShown {
    std::shared_ptr<InvasionRankingManager> manager;
    /// Its list was filled with that ranking ahead, while the rewards were on their way.
    bool rowsFilled = false;
};

/// An event's rankings, from the top or around the player, a kind at a time, and their rewards by place. A screen
/// entered with the ranking it shows, whose buttons lead to its rewards for points and its side rewards over it.
class InvRanking : public BaseInvasionRankingWindow, public ScreenOf<RankingShown> {
public:
    NESTED_ENUM(RankingTabType, Top, Around, Reward);
    using ManagerCallback = Callback<void(std::shared_ptr<InvasionRankingManager>)>;

    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    /// A ranking that it does not hold yet fills the page before the page shows; the one it holds, on the way back
    /// from its rewards, shows again from its first tab once the page is shown.
    void OnEnter(const RankingShown& shown, Slide slide) override;
    /// Back from a page that showed the footer (the menu does as it closes), it takes the whole screen again.
    void OnShownAgain() override;
    void OnResume(Slide slide) override;
    /// The rewards for points of that ranking, over this page.
    void ToReachedRewardWindow(std::shared_ptr<InvasionRankingManager> manager);
    /// The side rewards of that ranking, over this page.
    void ToForceReward(std::shared_ptr<InvasionRankingManager> manager);
    const std::shared_ptr<InvasionRankingManager>& manager() const { return rankingManager; }

    void SetCallback(ManagerCallback forceReward, ManagerCallback reachedReward);
    /// With `rowsFilled`, the list keeps what `FillRowsAhead` filled it with from the manager's ranking.
    void SetData(std::shared_ptr<InvasionRankingManager> invRankingManager, bool rowsFilled = false);
    /// Again with the manager it holds.
    void SetData();
    /// The first kind from the top; the kinds are the manager's, whatever the record.
    void SetRankingData(const InvasionRankingInfo& rankingInfo);
    /// Makes ahead the rows of its ranking list that the next ranking fills, for a ranking on its way.
    void PrepareRows();
    /// While the page is not shown, fills its list and standing with `ranking` as `SetData` opens it, the first kind
    /// from the top, for a manager of that ranking on its way; false when it is shown, and nothing was done.
    bool FillRowsAhead(const InvasionRankingInfo& ranking);
    /// The list and standing show again what the page's manager holds, after a `FillRowsAhead` whose manager never
    /// came.
    void DropRowsFilledAhead();

    void OnClickTopRankingTab();
    void OnClickNearRankingTab();
    void OnClickRankingRewardTab();
    void OnClickRightButton();
    void OnClickLeftButton();
    void OnClickReachedRewardButton();
    void OnClickForceRewardButton();

    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override;

    RankingTabType tabType() const { return targetTabType; }
    InvasionPointRankingType rankingType() const;
    int playerIndex() const { return rankingTabType == InvasionPointRankingTabType::Top ? topIndex : nearIndex; }

private:
    COMPONENT(InvRanking, BaseInvasionRankingWindow);
    void SetDisp();
    void SetRankingType(InvasionPointRankingType type, InvasionPointRankingTabType tabType);
    void ShowRankingType(InvasionPointRankingType type, InvasionPointRankingTabType tabType,
                         const InvasionRankingData* data);
    void SetRewardType(InvasionPointRankingType type);
    void SelectTab(RankingTabType tab);

    Ref<Text> myInvasionPointTitleText;
    Ref<Text> myInvasionPointText;
    Ref<Text> myRankTitleText;
    Ref<Text> myRankText;
    Ref<SceneObject> changeButtonObj;
    Ref<SceneObject> aggregateObj;
    Ref<Toggle> topRankingTabObj;
    Ref<Toggle> myRankingTabObj;
    Ref<Toggle> rankingRewardTabObj;
    Ref<SceneObject> reachedRewardButtonObj;
    Ref<InvasionRankingInfiniteScroll> invasionRankingScroll;
    Ref<InvasionRewardInfiniteScroll> invasionRewardScroll;
    Ref<SceneObject> rankingParentObj;
    Ref<SceneObject> rewardParentObj;
    Ref<SceneObject> nextButton;
    Ref<SceneObject> backButton;

    std::shared_ptr<InvasionRankingManager> rankingManager;
    int nearIndex = 0;
    int topIndex = 0;
    int targetRankingIndex = 0;
    RankingTabType targetTabType = RankingTabType::Top;
    InvasionPointRankingTabType rankingTabType = InvasionPointRankingTabType::Top;
    ManagerCallback forceRewardCallback;
    ManagerCallback reachedRewardCallback;
    /// The list shows a ranking filled ahead, not the manager's; `keepRowsFilled` while a manager of it is shown.
    bool rowsFilledAhead = false;
    bool keepRowsFilled = false;
};

/// A ranking page that takes no page mode of its own: it is filled when a ranking is fetched without its rewards,
/// and pages through the four kinds. Its buttons lead to the rewards of the event it works on.
class InvasionRankingWindow : public BaseInvasionRankingWindow {
public:
    static constexpr InvasionPointRankingType rankingTypes[] = {
        InvasionPointRankingType::AllRanking, InvasionPointRankingType::DispatchRanking,
        InvasionPointRankingType::EventRanking, InvasionPointRankingType::RaidRanking};

    void SetRankingData(const InvasionRankingInfo& rankingInfo);
    void SetRankingType(InvasionPointRankingType type, InvasionPointRankingTabType tabType);
    void SetChangeButtonTag(const std::string& tag);
    void SetChangeCallback(Callback<void()> action) { OnChangeCallback = std::move(action); }

    void OnClickNextRanking();
    void OnClickBackRanking();
    void OnClickTabTopRanking();
    void OnClickTabMyRanking();
    void OnClickToReward();
    void OnClickChange();

    /// The event that its buttons work on.
    void SetTargetInvasion(int invasionId) { targetRankingInvasionId = invasionId; }
    /// Fetches the rewards by place of its event, and enters their page.
    void ToReward();
    /// Fetches the rewards for points of the event the top offers, which it works on from then on, and enters
    /// their page.
    void ToReachedRewardWindow();
    /// Fetches the side rewards of its event, and enters their page.
    void ToForceReward();
    /// The current event's ranking alone, whose change button leads to its rewards for points.
    void ToInvasionOpenRanking();

    bool isOnTransitMode(TransitMode) const override { return false; }
    InvasionPointRankingType rankingType() const { return rankingTypes[size_t(targetRankingIndex)]; }

private:
    COMPONENT(InvasionRankingWindow, BaseInvasionRankingWindow);
    void Page(int step);

    int targetRankingIndex = 0;
    Ref<Text> myInvasionPointTitleText;
    Ref<Text> myInvasionPointText;
    Ref<Text> myRankTitleText;
    Ref<Text> myRankText;
    Ref<Text> changeButtonText;
    Ref<SceneObject> aggregateObj;
    Ref<InvasionRankingInfiniteScroll> invasionRankingScroll;
    InvasionRankingInfo invasionRankingInfo;
    InvasionPointRankingTabType rankingTabType = InvasionPointRankingTabType::Top;
    int nearIndex = 0;
    int topIndex = 0;
    Callback<void()> OnChangeCallback;
    int targetRankingInvasionId = 0;
};

} // namespace drevan

namespace drevan {

struct InvasionGetRewardInfo;

/// What the page of the rewards for points shows.
struct ReachedRewardsShown {
    int invasionId = 0;
    InvasionReachedRewardInfo info;
};

/// The rewards for reaching points: the lines, which of them are reached, and their claims, one by one or all at once.
/// A screen entered with the lines it shows.
class InvasionReachedRewardWindow : public BaseInvasionRankingWindow, public ScreenOf<ReachedRewardsShown> {
public:
    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void OnEnter(const ReachedRewardsShown& shown, Slide slide) override;
    /// Back from a page that showed the footer (the menu does as it closes), it takes the whole screen again.
    void OnShownAgain() override;
    /// Back to the ranking page, as it was left.
    void ToRankingRewardWindow();

    /// A page that is not shown keeps the lines and lays them out when it next shows: opening the ranking hands this
    /// page its lines as well, and the ranking's first frame should not pay for a list that nobody sees.
    void SetRewardData(int invasionId, const InvasionReachedRewardInfo& reachedRewardInfo);
    void OnEnable() override;
    /// What a claim paid: those lines can no longer be claimed.
    void UpdateReachedReward(const InvasionGetRewardInfo& getReward);
    void GetRewardSingle(int rewardId);
    void OnClickGetAllReward();
    void OnClickChange();

    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override;

    bool isGetRewardButtonEnabled() const { return isGetRewardButtonEnable; }
    /// The line the list opened at.
    int openIndex() const { return _openIndex; }

    /// The line to open at: the first that can be claimed, else the last reached; and whether any can be claimed.
    static std::pair<int, bool> ScanLines(const InvasionRewardData& data);

private:
    COMPONENT(InvasionReachedRewardWindow, BaseInvasionRankingWindow);
    void SetRewardType();

    std::shared_ptr<Sprite> enableButtonSprite;
    std::shared_ptr<Sprite> disableButtonSprite;
    Ref<InvasionRewardInfiniteScroll> invasionRewardScroll;
    Ref<Text> invasionPointText;
    Ref<Text> invasionPointTitleText;
    Ref<Text> invasionRankText;
    Ref<Text> invasionRankTitleText;
    Ref<Image> getRewardButtonImage;

    InvasionReachedRewardInfo invasionReachedRewardInfo;
    int targetInvasionId = 0;
    bool isGetRewardButtonEnable = false;
    int _openIndex = 0;
    /// Lines given while the page was hidden, not yet laid out.
    bool _unshownLines = false;
};

} // namespace drevan
