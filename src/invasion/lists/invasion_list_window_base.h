#pragma once

#include "invasion/boosts/boost_data.h"
#include "invasion/lists/list_enums.h"
#include "invasion/windows/base_invasion_window.h"
#include "ui/lists/scroll_manager_item.h"
#include "ui/pages/screen_stack.h"
#include "ui/pages/transit_mode.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

class AffiliationGauge;
class AlphaAnimation;
class Image;
class ScrollManager;
class TextFadeChanger;
class WardData;

/// One ward of an activity list: its number, its two sides' share, its area effect, the recommended mark, and a
/// highlight for the best row. Its three buttons hand the ward's number to the page's actions.
class InvasionListItemBase : public ScrollManagerItem {
public:
    using ListType = InvasionListType;
    using Action = Callback<void(int)>;

    virtual void SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType, Action first,
                         Action second, Action third);
    virtual void SetBestItemData(bool isBestItem);
    /// Whether the row's activity has closed since the list was built.
    virtual bool CheckOpen() { return false; }
    /// What a tap on a closed row does instead of its action.
    virtual void ResetList() {}

    void SetTime(int expireUtcTime) { _expireUtcTime = expireUtcTime; }
    void SetBonusText(const std::string& text);
    static bool IsRecommendedType(ListType listType);
    /// The countdown's text for that end, as the rows show it.
    static std::string TimeLeftText(int expireUtcTime);

    void OnFirstButton() { OnButton(_firstCallback); }
    void OnSecondButton() { OnButton(_secondCallback); }
    void OnThirdButton() { OnButton(_thirdCallback); }

    const std::shared_ptr<WardData>& wardData() const { return _data; }
    bool isBestItem() const { return _isBestItem; }

protected:
    void OnFrame() override;
    void Init();
    void UpdateTimeText();
    void InitFrame();
    void InitWard();
    void InitAffiliationGauge();
    void InitRecommendedWard();
    void ChangeWardTextColor(bool isRecommended);
    int wardNumber() const;

    Ref<Text> _wardText;
    Ref<Text> _affiliationGaugeText;
    Ref<AffiliationGauge> _affiliationGauge;
    Ref<Text> _bonusText;
    Ref<SceneObject> _frameObj;
    Ref<AlphaAnimation> _frameAlphaAnim;
    Ref<Image> _recommendedWardImage;
    Ref<SceneObject> _recommendedWardPartObj;
    Ref<Text> _timeLeftText;

    std::shared_ptr<WardData> _data;
    InvasionSide _affiliation = InvasionSide::None;
    ListType _listType = ListType::Dispatch;
    bool _isBestItem = false;
    int _expireUtcTime = 0;
    Action _firstCallback;
    Action _secondCallback;
    Action _thirdCallback;

private:
    COMPONENT(InvasionListItemBase, ScrollManagerItem);
    void OnButton(const Action& action);
};

/// The common page of the six activity lists: the wards where that activity can be done now, one row each, in the
/// stored sort, under a rotating line of the side's bonuses and the running boosts, with a cover when nothing is
/// listed. A list is a screen of the navigator's stack, entered with its type: it collects the wards and shows its
/// page. A list stands alone on the stack: the steps of a flow that lead to it are spent.
/// What a list of wards is entered with: its kind, and where its back leads, the page it was opened from.
struct InvasionListEntry {
    InvasionListType type = InvasionListType::Dispatch;
    TransitMode back;
};

/// A list of wards of one kind, a screen that stands alone on the stack with its way back. It keeps it while it waits
/// there: over a page of no screen, and across the battle plans and the past seasons, which it leaves for as detours.
class InvasionListWindowBase : public BaseInvasionWindow, public ScreenOf<InvasionListEntry> {
public:
    using ListType = InvasionListType;
    using SortType = InvasionListSortType;
    using Action = Callback<void(int)>;

    /// The move into the list of that kind, from the screen on top (`from`, null from outside the stack): unless the
    /// preparation keeps it shut, it is entered alone on the stack, or, when it is on it already, shown again with
    /// the screens over it gone. False when it did not open.
    static bool ToInvasionList(ListType type, Slide slide, const Screen* from = nullptr);
    /// The same from the sub-menu, which the lists show too: a list shown now is left for the one opened from it, so
    /// that back from that one leads to it, and back from it where it led before.
    static bool ToInvasionListFromMenu(ListType type);
    /// The scene's list of that kind (its layout says which), found once and kept while it lives; none in a scene
    /// that lacks it.
    static Ref<InvasionListWindowBase> Of(ListType type);
    /// The page of that list.
    static TransitMode ModeOf(ListType type);
    /// The list whose page that is; none for any other page.
    static Ref<InvasionListWindowBase> ShownList(TransitMode page);

    /// A list shown by the page host by itself (its way back, a panel closing over it) is on the stack again.
    void Open() override;
    /// The back key: where the back button leads (`BackTransit`).
    void BackKeyClose() override;
    /// Back from the list: a dialog if one is open, else the page it was opened from, or the map after the steps of an
    /// order.
    void BackTransit();
    /// Where the list's back leads, while it is on the stack.
    TransitMode wayBack() const { return _wayBack; }

    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void OnEnter(const InvasionListEntry& entry, Slide slide) override;
    /// With its wards collected again.
    void OnResume(Slide slide) override { OnEnter({_listType, _wayBack}, slide); }

    void SetItemCallback(Action first, Action second, Action third);
    virtual void EnableBlind(bool isEnable);
    virtual void CloseSortDialog();

    void SetListType(ListType type);
    void GetWardData();
    bool IsNotListCreate() const;
    ListType listType() const { return _listType; }
    const std::vector<std::shared_ptr<WardData>>& wardDatas() const { return _wardDatas; }
    /// The rows that are shown, in list order: every row of the list, those not yet made among them.
    std::vector<Ref<InvasionListItemBase>> shownItems();

    void OnFilterButton();
    void OnBattlePlanButton();
    /// The special effects of the page's content: none for PvP.
    void OnSpecialEffectButton();
    static EventCategory SpecialEffectCategoryOf(ListType type);
    /// The special-effect window of a content opens and closes over the page with these.
    void OpenSpecialEffectDaialog() { isOpenDialog = true; }
    void CloseSpecialEffectDaialog() { isOpenDialog = false; }

    /// The list's stored sort kind, with the list's default for one never chosen, and its stored order.
    static SortType StoredSort(ListType type);
    static int StoredSortOrder(ListType type);
    static BoostCategory BoostCategoryOf(ListType type);

    /// While a dialog opened from this page is shown.
    bool isOpenDialog = false;

protected:
    void OnFrame() override;
    void SetWindow() override;
    bool CheckOpenWard() const;
    void UpdateWardSort();
    /// Fills the rows that the view shows at once, and leaves the rest to the frames that follow (`FillRows`).
    void CreateListItems();
    /// Makes and fills the rows still to come, as many as `most`.
    void FillRows(int most);
    /// The row at that index of the list, just filled with its ward.
    virtual void OnRowFilled(InvasionListItemBase&, int) {}
    /// The rows filled so far, from the top; those below come in the next frames.
    int filledRows() const { return _filledRows; }
    int GetListCount() const;
    void InitBonusText();
    void UpdateEffectItem();
    /// The list is left for a page opened over it, the battle plans or the past seasons, whose back brings it back
    /// (`reopen`): it waits on the stack and keeps its way back, so that its back does not lead into that page again.
    Callback<void()> ReturnAction(Callback<void()> reopen);
    /// The list is left for a page whose back brings it back: it waits on the stack with its way back.
    void LeaveForPage();

    Ref<ScrollManager> _scrollManager;
    Ref<InvasionListItemBase> _itemTemplate;
    Ref<SceneObject> _content;
    Ref<TextFadeChanger> _invasionBonusTextChanger;
    Ref<Text> _sortText;
    Ref<SceneObject> _blindObj;
    Ref<Text> _blindText;

    std::vector<std::shared_ptr<WardData>> _wardDatas;
    std::vector<Ref<InvasionListItemBase>> _items;
    ListType _listType = ListType::Dispatch;
    Action _firstCallback;
    Action _secondCallback;
    Action _thirdCallback;
    bool _isBestSort = false;
    bool _isAscendingOrder = false;
    std::vector<std::shared_ptr<InvasionBoostItemData>> _effectItemData;
    std::vector<std::string> _effectTextList;
    std::vector<int> _effectTextIndex;
    std::vector<std::string> _bonusTextList;

private:
    COMPONENT(InvasionListWindowBase, BaseInvasionWindow);
    void FillRow(int index);
    /// How many rows the view can show at once, with one more for a row that a scroll brings in.
    int RowsInView() const;
    /// Whether the page the list was opened from is done with, so that its back leads to the map instead.
    bool IsWayBackSpent() const;

    /// Of the rows of the last fill: how many there are, how many are filled, and the one framed as the best ward.
    int _listedRows = 0;
    int _filledRows = 0;
    int _bestRow = -1;

    TransitMode _wayBack = transit::Transit_None;
    /// While the list puts itself on the stack for a page that the host has shown.
    bool _adopting = false;
};

} // namespace drevan
