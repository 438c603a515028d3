#pragma once

#include "invasion/information/information_window.h"
#include "invasion/lists/list_enums.h"
#include "invasion/windows/base_invasion_dialog.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/chara_list_type.h"
#include "invasion/windows/dispatch_steps.h"
#include "ui/pages/modes/dispatch.h"
#include "units/enums/unit_invasion.h"
#include "units/icons/home_unit_icon.h"

#include <memory>
#include <vector>

namespace drevan {

class CharaParam;
class CharaParamBase;
class Image;
class DispatchInfoUIPart;
class InformationAreaUIPart;
class Sprite;
class UnitInfiniteScroll;
class WardData;

/// The units that may go, sorted and filtered as the player set it, to be picked one by one or automatically.
class CharaSelectUIPart : public BaseInvasionUIPart {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;
    using IconMode = HomeUnitIcon::IconMode;
    using UnitPtr = std::shared_ptr<CharaParamBase>;

    void Initialize(Callback<void(Units)> onChange, Callback<void(UnitPtr)> onCharaDetail,
                    Callback<void(Callback<void()>)> onSortFilter, bool isRescue);
    void Initialize(int areaNumber, InvasionUnitState targetState, IconMode iconMode, Callback<void(Units)> onChange,
                    Callback<void(UnitPtr)> onCharaDetail, Callback<void(Callback<void()>)> onSortFilter,
                    bool isRescue);
    void InitWardData();
    void SetUnitScroll();
    void UpdateCharaSelect();
    const Units& GetSelectedUnits() const { return selectUnits; }
    bool IsEnableToNext() const { return !selectUnits.empty(); }
    static bool IsSelectableChara(const CharaParamBase& unit);
    void UpdateEmpty(bool isEnable);

    void OnClick(Ref<HomeUnitIcon> icon, UnitPtr param);
    void OnLongClick(UnitPtr unit);
    void OnRemoveClick(UnitPtr) {}
    void OnUpdateUnit(Ref<HomeUnitIcon> icon, UnitPtr param);
    void UpdateUnitIcons(std::vector<Ref<HomeUnitIcon>> icons) { unitIcons = std::move(icons); }

    void OnClickAuto();
    void OnClickReset();
    void OnClickSort();
    /// The unit filter and sort of a dispatch's or a rescue's unit choice; `callback` runs when it closes. Both unit
    /// select windows open it from the sort button unless they are given another opener.
    static void ToSortFilter(Callback<void()> callback);
    void Reset();
    void AllResetSelectNumber();
    void SetSelectCountText();

private:
    COMPONENT(CharaSelectUIPart, BaseInvasionUIPart);
    void OnCreate() override;
    void Refresh();
    bool IsSelected(const CharaParamBase& unit) const;

    Ref<UnitInfiniteScroll> unitScroll;
    Ref<Text> selectText;
    Ref<Text> selectCountText;
    Ref<Text> randomText;
    Ref<Text> resetText;
    Ref<Text> sortText;
    Ref<SceneObject> emptyObj;
    /// Says why nobody can be picked while every listed unit is away or held.
    Ref<SceneObject> noneFreeObj;

    std::shared_ptr<WardData> targetWard;
    int orderMaxUnitNum = 0;
    int area = -1;
    InvasionUnitState state = InvasionUnitState::All;
    IconMode mode = IconMode::InvasionDispatch;
    bool isRescueProcess = false;
    Units selectUnits;
    std::vector<Ref<HomeUnitIcon>> unitIcons;
    Callback<void(Units)> onChangeCalc;
    Callback<void(UnitPtr)> onClickUnitDetail;
    Callback<void(Callback<void()>)> onSortFilterCallback;
    /// The listed units, which the automatic pick chooses from.
    Units selectableTargetUnits;
};

/// The step of a dispatch or a rescue that chooses who goes to the order's ward: the order's figures over the units
/// that may go. Back leads to the list that the road began from.
class UnitSelectStepWindow : public BaseInvasionWindow {
public:
    using Units = CharaSelectUIPart::Units;

    /// What tells the two roads' steps apart.
    struct Road {
        /// The page's title, and the line that the header shows over it.
        const char* titleKey;
        const char* marqueeKey;
        /// The rescue's units and layout, rather than the dispatch's.
        bool rescue;
        /// Where back leads.
        InvasionListType list;
    };

    explicit UnitSelectStepWindow(Road road) : road(road) {}
    UnitSelectStepWindow() : UnitSelectStepWindow(Road{"", "", false, InvasionListType::Dispatch}) {}

    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void Open() override;
    void SetData(Callback<void(Callback<void()>)> onSortFilter) { onSortFilterCallback = std::move(onSortFilter); }
    /// The order's figures with these units.
    virtual void OnChangeCalc(Units units) {}
    void ChangeButtonUI();
    void ToUnitDetail(std::shared_ptr<CharaParamBase> unit);

protected:
    void SetWindow() override;
    /// The next step, once the units are chosen.
    virtual void ToNextStep() {}
    /// Once the parts are made: the page filled for the order, or as it was left when coming back to it.
    virtual void Fill() {}

    Ref<DispatchInfoUIPart> dispatchInfo;
    Ref<CharaSelectUIPart> charaSelect;
    std::shared_ptr<Sprite> buttonEnableSprite;
    std::shared_ptr<Sprite> buttonDisableSprite;
    Callback<void(Callback<void()>)> onSortFilterCallback;
    DispatchOrder order;

private:
    COMPONENT(UnitSelectStepWindow, BaseInvasionWindow);
    Routine Create();

    Road road;
};

/// The second step of a dispatch: who goes to the order's ward. Back leads to the list of dispatches.
class CharaSelectWindow : public UnitSelectStepWindow,
                          public DispatchStep<CharaSelectWindow, DispatchOrder, transit::Home_DispatchCharaSelect> {
public:
    CharaSelectWindow()
        : UnitSelectStepWindow(Road{"HO_DIS_TIT_02", "HO_DIS_TIT_19", false, InvasionListType::Dispatch}) {}

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchCharaSelect; }
    void OnEnter(const DispatchOrder& data, Slide slide) override;
    /// The helpers, once the units are chosen.
    void ToFriendSelect();
    void OnChangeCalc(Units charaParams) override;
    void NextButton() override;
    /// Fetches the player's friends, then runs `callback`.
    void UpdateFriend(Callback<void()> callback);

protected:
    void ToNextStep() override { ToFriendSelect(); }
    void Fill() override;

private:
    COMPONENT(CharaSelectWindow, UnitSelectStepWindow);
};

/// A list of units to look at.
class CharaListUIPart : public BaseInvasionUIPart {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;
    using IconMode = HomeUnitIcon::IconMode;
    using UnitPtr = std::shared_ptr<CharaParamBase>;

    void Initialize(const Units& units, IconMode iconMode, Callback<void(UnitPtr)> onClickUnit);
    /// The player's units in that ward (any ward below 1) whose state lies within `targetState`.
    void Initialize(int areaNumber, InvasionUnitState targetState, IconMode iconMode);
    void Initialize(bool isRescue) { Initialize(-1, InvasionUnitState::All, IconMode::InvasionDispatch); }
    static Units GetTargetUnits(int areaNumber, InvasionUnitState targetState, const Units& allUnits);
    void UpdateCharaList() { Initialize(area, state, iconMode); }
    /// Whether the last filtered list found nobody.
    bool IsEmpty() const { return listedCount == 0; }
    void UpdateCharaList(int areaNumber, InvasionUnitState targetState, IconMode mode) {
        Initialize(areaNumber, targetState, mode);
    }
    void OnClick(Ref<HomeUnitIcon> icon, UnitPtr param);
    void OnClickReset() { Reset(); }
    void Reset();
    void AllResetSelectNumber();

private:
    COMPONENT(CharaListUIPart, BaseInvasionUIPart);

    Ref<UnitInfiniteScroll> unitScroll;
    int area = -1;
    InvasionUnitState state = InvasionUnitState::All;
    IconMode iconMode = IconMode::InvasionDispatch;
    std::vector<Ref<HomeUnitIcon>> targetUnitList;
    size_t listedCount = 0;
};

/// The units of a dispatch, a rescue or a capture, over the window.
class CharaListDialog : public BaseInvasionDialog {
public:
    using Units = CharaListUIPart::Units;

    void Initialize(CharaListType charaListType, const Units& charaParams, Callback<void()> close,
                    Callback<void(CharaListUIPart::UnitPtr)> onClickUnit);
    void Open() override;
    void OnCloseButton();
    /// A unit's page over the list, which comes again when the page closes; it keeps its place on the dialog stack
    /// meanwhile, and the dim background behind it goes and comes with it.
    void ToUnitDeteilForCharaListDialog(CharaListUIPart::UnitPtr unit);
    void SetDimBackground(Ref<Image> background) { dimBackground = std::move(background); }

private:
    COMPONENT(CharaListDialog, BaseInvasionDialog);
    void OnCreate() override;

    Ref<Text> titleText;
    Ref<Text> closeButtonText;
    Ref<CharaListUIPart> charaListPart;
    Callback<void()> closeCallback;
    Ref<Image> dimBackground;
};

/// The units out in, or held by, the dispatch data's ward, or else every ward; over the information pages.
class CharaListWindow : public BaseInformationWindow {
public:
    /// The scene's one, found once and kept while it lives; none in a scene without it.
    static Ref<CharaListWindow> Find();
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiPartsMgr, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void SetCharaList(InvasionUnitState state, HomeUnitIcon::IconMode mode);
    /// Opens it with the ward's units away, or held.
    void OnClickDispatchCharaList();
    void OnClickJailedCharaList();
    /// Closes it when it is up; false when it was not.
    bool CloseCharaListWindow();
    /// Fills it without opening it.
    void ToCharaList(InvasionUnitState unitState, HomeUnitIcon::IconMode mode) { SetCharaList(unitState, mode); }
    void SetTitleText(const std::string& text) { basicWindowPart->SetTitleText(text); }
    void SetButtonType(BasicWindowUIPart::ButtonType type) { basicWindowPart->SetButton(type); }
    void SetButtonText(const std::string& nextText, const std::string& backText) {
        basicWindowPart->SetButtonText(nextText, backText);
    }

private:
    COMPONENT(CharaListWindow, BaseInformationWindow);

    Ref<BasicWindowUIPart> basicWindowPart;
    Ref<SceneObject> listParent;
    /// Says that nobody is away or held, where the list would stand.
    Ref<Text> emptyText;
    Ref<CharaListUIPart> charaListPart;
    InvasionUnitState state = InvasionUnitState::Dispatch;
    HomeUnitIcon::IconMode iconMode = HomeUnitIcon::IconMode::InvasionDispatch;
};

} // namespace drevan
