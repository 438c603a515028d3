/*
 * Lets the player choose units for a dispatch or a rescue, and lists units by ward and state. The
 * selection part keeps the picks in order and reports each change through onChangeCalc, from which
 * the window works out time, cost and success rate and the look of its next button. The step
 * window builds its parts once, over several frames, and calls Fill on each opening. Next fetches
 * the helpers, then the friend list, and only then moves on. The list part filters the player's
 * units for the list window, or shows the units a dialog hands it.
 */
#include "invasion/windows/chara_select_window.h"

#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "invasion/windows/dispatch_info_parts.h"
#include "invasion/windows/dispatch_step_windows.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/unit_detail_detour.h"
#include "lists/catalog/unit_infinite_scroll.h"
#include "lists/sorting/filter_sort_util.h"
#include "lists/sorting/item_list_filter_sort_dialog.h"
#include "results/friends/friend_calls.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_filters.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/page_navigator.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(CharaSelectUIPart, FIELDS(unitScroll, selectText, selectCountText, randomText, resetText, sortText, emptyObj),
       OPTIONAL_FIELDS(noneFreeObj), HANDLERS(OnClickAuto, OnClickReset, OnClickSort));
SCHEMA(UnitSelectStepWindow, OPTIONAL_FIELDS(buttonEnableSprite, buttonDisableSprite));
SCHEMA(CharaSelectWindow);
SCHEMA(CharaListUIPart, FIELDS(unitScroll), HANDLERS(OnClickReset));
SCHEMA(CharaListDialog, FIELDS(titleText, closeButtonText, charaListPart), HANDLERS(OnCloseButton));
SCHEMA(CharaListWindow, FIELDS(basicWindowPart, listParent), OPTIONAL_FIELDS(emptyText));

namespace {

// Compares the unit's own id, not its charaId: two different units may share a character, and the
// selection treats them as rivals rather than as one unit.
bool SameUnit(const CharaParamBase& a, const CharaParamBase& b) {
    return a.id == b.id;
}

/// Whether the state has no flag outside `allowed`.
bool Within(InvasionUnitState state, InvasionUnitState allowed) {
    // With allowed 6, a state of 2 leaves 0 and passes, while a state of 3 leaves 1 and fails. A
    // state of 0 passes any mask.
    return (int(state) & ~int(allowed)) == 0;
}

bool InWard(const CharaParamBase& unit, int area) {
    // Areas start at 1, so any lower number, such as the -1 the callers here pass, takes in the
    // units of every ward.
    return area < 1 || unit.GetUnitTargetArea() == area;
}

} // namespace

void CharaSelectUIPart::OnCreate() {
    Super::OnCreate();
    randomText->SetText(Localize("HO_DIS_38"));
    resetText->SetText(Localize("HO_DIS_39"));
}

void CharaSelectUIPart::Initialize(Callback<void(Units)> onChange, Callback<void(UnitPtr)> onCharaDetail,
                                   Callback<void(Callback<void()>)> onSortFilter, bool isRescue) {
    // The short form takes units of every ward and state. Its text on the selection is set
    // afterwards, and only in this form, so callers of the long form keep the text they have.
    Initialize(-1, InvasionUnitState::All, IconMode::InvasionDispatch, std::move(onChange), std::move(onCharaDetail),
               std::move(onSortFilter), isRescue);
    selectText->SetText(Localize(isRescue ? "HO_DIS_61" : "HO_DIS_32_UNITS"));
}

void CharaSelectUIPart::Initialize(int areaNumber, InvasionUnitState targetState, IconMode iconMode,
                                   Callback<void(Units)> onChange, Callback<void(UnitPtr)> onCharaDetail,
                                   Callback<void(Callback<void()>)> onSortFilter, bool isRescue) {
    // Stored before the rest, because SetUnitScroll ends in SetSelectCountText, which already runs
    // this callback.
    onChangeCalc = std::move(onChange);
    area = areaNumber;
    state = targetState;
    mode = iconMode;
    InitWardData();
    SetUnitScroll();
    onClickUnitDetail = std::move(onCharaDetail);
    onSortFilterCallback = std::move(onSortFilter);
    isRescueProcess = isRescue;
}

void CharaSelectUIPart::InitWardData() {
    targetWard = Invasion().dispatchManager->GetDispatchData()->targetWard();
    // Without a target ward the limit is 0, so OnClick adds nobody. The limit must be read again
    // whenever the target ward changes, since the count text and OnClick both rely on it.
    orderMaxUnitNum = targetWard ? Invasion().GetDispatchCount(*targetWard) : 0;
}

bool CharaSelectUIPart::IsSelectableChara(const CharaParamBase& unit) {
    return DispatchManager::IsDispatchSelectable(unit);
}

void CharaSelectUIPart::UpdateEmpty(bool isEnable) {
    emptyObj->SetActive(isEnable);
}

// Rebuilds the list from the saved sort and filter, so it can run again after either changes. The
// picks are not touched: a unit that a new filter takes off the list stays chosen and still
// counts.
void CharaSelectUIPart::SetUnitScroll() {
    AllResetSelectNumber();
    const SaveData& save = SaveData::Get();
    const auto sorted = FilterSortUtil::GetSortFilterNotUnitTypeUnitList(
        Player().CharaParamList(), UnitSortType(save.GetSort(SortedList::SelectOrder)),
        FiltersHub().filters.orderSelectOrderFilter, save.GetSortOrder(SortedList::SelectOrder));
    sortText->SetText(FilterSortUtil::GetSortTypeName(UnitSortType(save.GetSort(SortedList::SelectOrder))));
    selectableTargetUnits.clear();
    for (const auto& unit : sorted) {
        const MasterUnitInfo& master = *unit->masterInfo;
        // A unit is listed when it belongs to the ward, is fit for orders or for battle, and has
        // no state flag outside the ones asked for. Whether it can be picked is a separate
        // question, put to IsDispatchSelectable.
        if (InWard(*unit, area) && (master.IsOrder() || master.CanBattle()) && Within(unit->GetUnitState(), state)) {
            selectableTargetUnits.push_back(unit);
        }
    }
    const bool any = !selectableTargetUnits.empty();
    unitScroll->object().SetActive(any);
    emptyObj->SetActive(!any);
    if (noneFreeObj) {
        // Units away or held are listed with their marks but cannot be picked: with nobody else, the list says so.
        noneFreeObj->SetActive(any && std::ranges::none_of(selectableTargetUnits, [](const auto& unit) {
                                   return DispatchManager::IsDispatchSelectable(*unit);
                               }));
    }
    if (any) {
        // The scroll takes pointers to the base type, and a vector of derived pointers does not
        // convert to that by itself, so the pointers are copied one by one. The units themselves
        // are shared.
        const std::vector<UnitPtr> listed(selectableTargetUnits.begin(), selectableTargetUnits.end());
        unitScroll->SetDataInvasion(listed, Bind(&CharaSelectUIPart::OnClick), Bind(&CharaSelectUIPart::OnLongClick),
                                    Bind(&CharaSelectUIPart::OnRemoveClick), Bind(&CharaSelectUIPart::OnUpdateUnit),
                                    Bind(&CharaSelectUIPart::UpdateUnitIcons), mode);
        unitScroll->GroupItemUpdateData();
    }
    // Runs for an empty list too, so that the count and the window's figures follow a new limit.
    SetSelectCountText();
}

void CharaSelectUIPart::UpdateCharaSelect() {
    InitWardData();
    SetUnitScroll();
}

bool CharaSelectUIPart::IsSelected(const CharaParamBase& unit) const {
    return std::ranges::any_of(selectUnits, [&](const auto& chosen) { return SameUnit(*chosen, unit); });
}

void CharaSelectUIPart::Refresh() {
    // SetUnitScroll hides the scroll when nobody is listed and gives it no data then, so there is
    // nothing to update.
    if (unitScroll->object().active()) {
        unitScroll->GroupItemUpdateData();
    }
}

// A press either takes a chosen unit off or tries to add a new one. Adding has to pass the
// character check, the limit and the credit check, in that order, and until all have passed the
// picks stay as they were.
void CharaSelectUIPart::OnClick(Ref<HomeUnitIcon> icon, UnitPtr param) {
    if (!param || !DispatchManager::IsDispatchSelectable(*param)) {
        Sound().PlaySeCancel();
        return;
    }
    Sound().PlaySeOk();
    if (IsSelected(*param)) {
        // Taking one off closes the gap: with A, B and C numbered 1, 2 and 3, a press on B leaves
        // A as 1 and makes C 2. The pressed icon is cleared here because AllResetSelectNumber only
        // visits units that are still chosen.
        std::erase_if(selectUnits, [&](const auto& chosen) { return SameUnit(*chosen, *param); });
        onChangeCalc(selectUnits);
        if (icon) {
            icon->ResetSelectNumber();
            icon->SelectImageEnabled(false);
        }
        AllResetSelectNumber();
        SetSelectCountText();
        Refresh();
        return;
    }
    // One character goes only once, even as two different units. With a limit of 3, a press on a
    // fourth unit also ends here with the picks unchanged.
    const bool sameCharacter =
        std::ranges::any_of(selectUnits, [&](const auto& chosen) { return chosen->charaId() == param->charaId(); });
    if (sameCharacter || int(selectUnits.size()) >= orderMaxUnitNum) {
        return;
    }
    // The picks hold CharaParam, while the icon hands over the base type; a unit that is not a
    // CharaParam is ignored.
    const auto unit = std::dynamic_pointer_cast<CharaParam>(param);
    if (!unit || !targetWard) {
        return;
    }
    // The candidate is passed apart from selectUnits, which does not hold it yet, so a refusal has
    // nothing to undo.
    if (!DispatchManager::IsCreditEnable(*targetWard, selectUnits, unit, isRescueProcess)) {
        Sound().PlaySeCancel();
        DispatchManager::OpenCreditWarningDialog();
        return;
    }
    selectUnits.push_back(unit);
    SetSelectCountText();
    if (icon) {
        // The size is read after the unit was added, so the first pick shows 1.
        icon->SetSelectNumber(int(selectUnits.size()));
        icon->SelectImageEnabled(true);
    }
    Refresh();
}

void CharaSelectUIPart::OnLongClick(UnitPtr unit) {
    const auto detail = onClickUnitDetail;
    detail(std::move(unit));
}

// Gives an icon its marks from the picks whenever the scroll updates it. If the second pick is
// this very unit, the icon shows 2; if another unit of the same character is chosen, the icon goes
// blind instead.
void CharaSelectUIPart::OnUpdateUnit(Ref<HomeUnitIcon> icon, UnitPtr param) {
    if (!icon || !param) {
        return;
    }
    bool blind = false;
    for (size_t i = 0; i < selectUnits.size(); ++i) {
        if (SameUnit(*selectUnits[i], *param)) {
            icon->SetSelectNumber(int(i) + 1);
            icon->SelectImageEnabled(true);
        } else if (selectUnits[i]->charaId() == param->charaId()) {
            blind = true;
        }
    }
    // Set on every update, also to false, so that an icon is no longer blind once the rival unit
    // has been taken off.
    icon->SetBlind(blind);
}

void CharaSelectUIPart::OnClickAuto() {
    // The earlier picks go first, so a search that finds nobody leaves the selection empty, not as
    // it was.
    Reset();
    DispatchData found;
    if (targetWard) {
        selectUnits =
            DispatchManager::GetAutoCharaSelect(*targetWard, isRescueProcess, selectableTargetUnits, {}, &found);
    }
    if (selectUnits.empty()) {
        // An automatic pick that finds nobody says why, as the dispatch list's does, rather than change nothing.
        Sound().PlaySeCancel();
        // A rescue that fails for any reason but cost gets its own message. A failure over cost,
        // and every failed dispatch, is explained by the reason the search left in found.
        if (isRescueProcess && found.failureReason != DispatchData::FailureReason::Cost) {
            DispatchManager::OpenWarningDialog("HO_RES_NO_RESCUER");
        } else {
            DispatchManager::OpenMemberWarningDialog(found.failureReason);
        }
        return;
    }
    Sound().PlaySeOk();
    AllResetSelectNumber();
    SetSelectCountText();
    Refresh();
}

void CharaSelectUIPart::OnClickReset() {
    Reset();
    Sound().PlaySeOk();
}

void CharaSelectUIPart::OnClickSort() {
    if (onSortFilterCallback) {
        const auto sort = onSortFilterCallback;
        // The dialog gets UpdateCharaSelect as its callback, which reads the saved sort and filter
        // again and rebuilds the list.
        sort(Bind(&CharaSelectUIPart::UpdateCharaSelect));
    }
}

void CharaSelectUIPart::ToSortFilter(Callback<void()> callback) {
    if (const auto dialog = DialogManager::CreateItemListFilterSortDialog()) {
        dialog->SetUnitData(FilterSortViewMode::SelectOrder, std::move(callback));
    }
}

void CharaSelectUIPart::Reset() {
    // The icons are cleared directly, as OnUpdateUnit sets marks for chosen units but never takes
    // a number away.
    for (const Ref<HomeUnitIcon>& icon : unitIcons) {
        if (icon) {
            icon->ResetSelectNumber();
            icon->SelectImageEnabled(false);
        }
    }
    // Emptied before the count is written, since SetSelectCountText hands these picks to the
    // window.
    selectUnits.clear();
    SetSelectCountText();
    Refresh();
}

// Writes the numbers of the current picks onto their icons, the first as 1. It clears no icon, so
// a unit that has been taken off must have its own icon cleared by the caller.
void CharaSelectUIPart::AllResetSelectNumber() {
    for (size_t i = 0; i < selectUnits.size(); ++i) {
        for (const Ref<HomeUnitIcon>& icon : unitIcons) {
            if (icon && icon->GetCharaParam() && SameUnit(*icon->GetCharaParam(), *selectUnits[i])) {
                icon->SetSelectNumber(int(i) + 1);
                icon->SelectImageEnabled(true);
            }
        }
    }
}

// Besides the text, such as 2/3 for two picks out of three, this reports the picks to the window.
// A change to selectUnits that skips it would leave the figures and the next button out of date.
void CharaSelectUIPart::SetSelectCountText() {
    selectCountText->SetText(Format("{0}/{1}", selectUnits.size(), orderMaxUnitNum));
    onChangeCalc(selectUnits);
}

void UnitSelectStepWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                      Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    onSortFilterCallback = &CharaSelectUIPart::ToSortFilter;
    // Replaces the next and back just given to the base: this step finds its own way on, and back
    // returns to the list of its road. The list is copied into the callback, and SlideOf turns the
    // back flag into the slide.
    SetButtonCallback(Bind([this](bool) { ToNextStep(); }), Bind([list = road.list](bool isBackIn) {
                          InvasionListWindowBase::ToInvasionList(list, SlideOf(isBackIn));
                      }));
}

void UnitSelectStepWindow::Open() {
    BaseInvasionWindow::Open();
    HideFooter();
    Marquee::Set(Localize(road.marqueeKey));
}

void UnitSelectStepWindow::SetWindow() {
    uiPartsManager->StartRoutine(Create());
}

// The parts are made a few at a time with a frame between them, and only on the first opening. The
// opening routine waits meanwhile, because isInitialized and isReady become true only near the
// end.
Routine UnitSelectStepWindow::Create() {
    if (!isInitialized) {
        dispatchInfo = AddPart(uiPartsManager->dispatchInfoTemplate(), {0, 420});
        co_await NextFrame();
        charaSelect = InvasionContents::InstantiateUIPart(uiPartsManager->charaSelectTemplate(), PartsParent());
        co_await NextFrame();
        // Both parts must be stored by now: Initialize already calls OnChangeCalc, which writes to
        // dispatchInfo and asks charaSelect whether next is allowed.
        charaSelect->Initialize(Bind(&UnitSelectStepWindow::OnChangeCalc), Bind(&UnitSelectStepWindow::ToUnitDetail),
                                onSortFilterCallback, road.rescue);
        charaSelect->SetPosition({0, -96});
        co_await NextFrame();
        SetTitleText(Localize(road.titleKey));
        SetButtonText(Localize("HO_INV_COM_28"), Localize("HO_INV_COM_27"));
        isInitialized = true;
    }
    Fill();
    ChangeButtonUI();
    // Comes last, as it lets the window slide in; the content and the next button are up to date
    // by then.
    OnFinishSetWindow();
}

void UnitSelectStepWindow::ChangeButtonUI() {
    if (charaSelect) {
        ShowNextEnabled(charaSelect->IsEnableToNext(), buttonEnableSprite, buttonDisableSprite);
    }
}

void UnitSelectStepWindow::ToUnitDetail(std::shared_ptr<CharaParamBase> unit) {
    if (!unit) {
        return;
    }
    // The qualified name is needed: inside the class, the plain one would find this method and not
    // the free function.
    drevan::ToUnitDetail(*unit, {}, {});
}

void CharaSelectWindow::OnEnter(const DispatchOrder& data, Slide slide) {
    // Stored before Enter, because Fill and OnChangeCalc read the target ward from it.
    order = data;
    Enter(slide);
}

void CharaSelectWindow::ToFriendSelect() {
    StepStack().Push(*this, *Steps().friendSelect, HelperChoice{order});
}

void CharaSelectWindow::Fill() {
    // Coming back from a later step keeps the picks and only works out the figures again. A fresh
    // entry drops them, as they may belong to another ward.
    if (isBackIn) {
        OnChangeCalc(charaSelect->GetSelectedUnits());
    } else {
        charaSelect->Reset();
        dispatchInfo->SetArea(order->targetWardNum);
        OnChangeCalc({});
        // The limit has to be read before SetUnitScroll, which writes it into the count; otherwise
        // the text would show the limit of the ward before.
        charaSelect->InitWardData();
        charaSelect->SetUnitScroll();
    }
}

void CharaSelectWindow::OnChangeCalc(Units charaParams) {
    if (!dispatchInfo) {
        return;
    }
    const auto ward = order ? order->targetWard() : nullptr;
    // With no order, no ward or no result from the calculation, the values of a default CalcInfo
    // are shown. This also covers the call made while the parts are still being built.
    const auto figures = ward ? InvasionCalculation::CalcDispatch(charaParams, nullptr, *ward, false) : std::nullopt;
    const auto shown = figures.value_or(DispatchManager::CalcInfo());
    dispatchInfo->SetText(shown.time, shown.cost, shown.successRate);
    ChangeButtonUI();
}

// Moves on only after two server calls in a row, the helpers and then the friend list. If either
// fails, the step stays open with its picks.
void CharaSelectWindow::NextButton() {
    if (!charaSelect->IsEnableToNext()) {
        Sound().PlaySeCancel();
        return;
    }
    Sound().PlaySeOk();
    QvApi::Call_order_helper(QvApi::Create_order_helper(false),
                             Bind([this](bool success, std::shared_ptr<Response_order_helper> response) {
                                 if (!success) {
                                     return;
                                 }
                                 DispatchManager& manager = *invasionInfo->dispatchManager;
                                 manager.helpers = response->helpers;
                                 // Nobody to go along with: the units stay chosen, and the player learns why.
                                 if (manager.helpers.empty()) {
                                     Sound().PlaySeCancel();
                                     DispatchManager::OpenWarningDialog("HO_DIS_NO_HELPER");
                                     return;
                                 }
                                 // The picks are written into the order before the move, since
                                 // ToFriendSelect hands that order to the next step.
                                 order->targetParams = charaSelect->GetSelectedUnits();
                                 // Goes on through OnNextCallback, not NextButton, which would
                                 // start the requests over again.
                                 UpdateFriend(Bind(&CharaSelectWindow::OnNextCallback));
                             }));
}

void CharaSelectWindow::UpdateFriend(Callback<void()> callback) {
    // The callback is captured by copy because the answer may come after this method has returned.
    // It runs only on success, once the new friend list is in place.
    QvApi::Call_friend_getList({}, Bind([callback](bool success, std::shared_ptr<Response_friend_getList> response) {
                                   if (!success) {
                                       return;
                                   }
                                   Player().FriendListData = response->Lists();
                                   callback();
                               }));
}

// Shows the given units as they are, without filtering by ward or state, and passes onClickUnit on
// to the scroll.
void CharaListUIPart::Initialize(const Units& units, IconMode mode, Callback<void(UnitPtr)> onClickUnit) {
    const std::vector<UnitPtr> listed(units.begin(), units.end());
    unitScroll->SetDataCatalog(listed, {}, std::move(onClickUnit), {}, {}, nullptr, mode);
    unitScroll->GroupItemUpdateData();
}

void CharaListUIPart::Initialize(int areaNumber, InvasionUnitState targetState, IconMode mode) {
    AllResetSelectNumber();
    area = areaNumber;
    state = targetState;
    iconMode = mode;
    // Filters the player's whole list afresh on each call, so units whose state has changed since
    // come or go. The scroll gets no press callbacks in this form.
    const Units units = GetTargetUnits(areaNumber, targetState, Player().CharaParamList());
    listedCount = units.size();
    const std::vector<UnitPtr> listed(units.begin(), units.end());
    unitScroll->SetDataCatalog(listed, {}, {}, {}, {}, nullptr, mode);
    unitScroll->GroupItemUpdateData();
}

CharaListUIPart::Units CharaListUIPart::GetTargetUnits(int areaNumber, InvasionUnitState targetState,
                                                       const Units& allUnits) {
    Units units;
    for (const auto& unit : allUnits) {
        if (InWard(*unit, areaNumber) && Within(unit->GetUnitState(), targetState)) {
            units.push_back(unit);
        }
    }
    return units;
}

void CharaListUIPart::OnClick(Ref<HomeUnitIcon> icon, UnitPtr param) {
    // Party members, and below them units away or held, are passed over without a sound or a
    // change.
    if (!icon || !param || param->IsParty()) {
        return;
    }
    const InvasionUnitState unitState = param->GetUnitState();
    if (unitState == InvasionUnitState::Dispatch || unitState == InvasionUnitState::Capture) {
        return;
    }
    Sound().PlaySeOk();
    // The picks here are the icons themselves. A second press removes the icon, and the ones after
    // it move up by one.
    if (std::erase(targetUnitList, icon) > 0) {
        icon->ResetSelectNumber();
        icon->SelectImageEnabled(false);
        AllResetSelectNumber();
        return;
    }
    const auto ward = Invasion().dispatchManager->GetDispatchData()->targetWard();
    if (ward && int(targetUnitList.size()) < Invasion().GetDispatchCount(*ward)) {
        targetUnitList.push_back(icon);
        // Numbered by its index, as AllResetSelectNumber does, so that adding and renumbering
        // agree: the third icon gets 2.
        icon->SetSelectNumber(int(targetUnitList.size()) - 1);
        icon->SelectImageEnabled(true);
    }
}

void CharaListUIPart::Reset() {
    for (const Ref<HomeUnitIcon>& icon : targetUnitList) {
        if (icon) {
            icon->ResetSelectNumber();
            icon->SelectImageEnabled(false);
        }
    }
    // Cleared only after the loop, which needs the list to find the marked icons.
    targetUnitList.clear();
}

void CharaListUIPart::AllResetSelectNumber() {
    for (size_t i = 0; i < targetUnitList.size(); ++i) {
        if (targetUnitList[i]) {
            targetUnitList[i]->SetSelectNumber(int(i));
            targetUnitList[i]->SelectImageEnabled(true);
        }
    }
}

void CharaListDialog::OnCreate() {
    Super::OnCreate();
    closeButtonText->SetText(Localize("HO_INV_COM_30"));
}

void CharaListDialog::Initialize(CharaListType charaListType, const Units& charaParams, Callback<void()> close,
                                 Callback<void(CharaListUIPart::UnitPtr)> onClickUnit) {
    switch (charaListType) {
    case CharaListType::Dispatch:
    case CharaListType::Rescue: titleText->SetText(Localize("HO_DIS_111")); break;
    case CharaListType::Jailed: titleText->SetText(Localize("HO_DIS_112")); break;
    case CharaListType::Return: titleText->SetText(Localize("HO_DIS_114")); break;
    default: titleText->SetText(""); break;
    }
    closeCallback = std::move(close);
    // Dispatch and Rescue share a title but not an icon mode: only Dispatch uses OrderConfirm. A
    // type outside the four gets an empty title and leaves the list as it was.
    switch (charaListType) {
    case CharaListType::Dispatch:
        charaListPart->Initialize(charaParams, HomeUnitIcon::IconMode::OrderConfirm, std::move(onClickUnit));
        break;
    case CharaListType::Rescue:
    case CharaListType::Jailed:
    case CharaListType::Return:
        charaListPart->Initialize(charaParams, HomeUnitIcon::IconMode::Catalog, std::move(onClickUnit));
        break;
    default: break;
    }
}

void CharaListDialog::Open() {
    BaseInvasionDialog::Open();
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetFooterActive(false);
    }
}

void CharaListDialog::ToUnitDeteilForCharaListDialog(CharaListUIPart::UnitPtr unit) {
    if (unit) {
        ToUnitDetailOver(*this, dimBackground, *unit);
    }
}

void CharaListDialog::OnCloseButton() {
    // The dialog does not close itself here; that is left to the callback, copied so that it
    // outlives a new Initialize made while it runs.
    const auto close = closeCallback;
    close();
}

void CharaListWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiPartsMgr,
                                 Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    BaseInformationWindow::Initialize(std::move(info), uiPartsMgr, std::move(next), std::move(back), std::move(close));
    charaListPart = InvasionContents::InstantiateUIPart(uiPartsMgr->charaListTemplate(), listParent);
    // The list hangs from the top of its room, right under the title, rather than in the middle of it.
    if (const Ref<UiRect> rect = charaListPart->object().rect()) {
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        // With anchors and pivot all at y 1, position 0 puts the list's top edge on its parent's
        // top edge. A pivot of 0.5 would push half of the list above it.
        rect->SetAnchoredPosition({0, 0});
    }
    SetTitleText(Localize("HO_DIS_TIT_13"));
    SetButtonType(BasicWindowUIPart::ButtonType::Back);
    SetButtonText("", Localize("HO_DIS_28"));
    // The way back reads "HO_DIS_28" as the information's own does, and here closes the list alone.
    if (basicWindowPart->backButton) {
        basicWindowPart->backButton->onClick.Add(Bind([this] { Close(); }));
    }
}

void CharaListWindow::OnClickDispatchCharaList() {
    // Open first: the list lays out its rows only while it is shown.
    Open();
    ToCharaList(InvasionUnitState::Dispatch, HomeUnitIcon::IconMode::InvasionDispatch);
}

void CharaListWindow::OnClickJailedCharaList() {
    Open();
    ToCharaList(InvasionUnitState::Capture, HomeUnitIcon::IconMode::InvasionDispatch);
}

Ref<CharaListWindow> CharaListWindow::Find() {
    return AreaPanel<CharaListWindow>();
}

// Tells the caller whether there was an open list to close, so that one back step can be used up
// by it.
bool CharaListWindow::CloseCharaListWindow() {
    if (!isOpen) {
        return false;
    }
    Close();
    return true;
}

void CharaListWindow::SetCharaList(InvasionUnitState unitState, HomeUnitIcon::IconMode mode) {
    state = unitState;
    iconMode = mode;
    // With no ward being dispatched to, those of every ward, each icon naming its own.
    const int target = invasionInfo->dispatchManager->GetDispatchData()->targetWardNum;
    // A number that matches no ward becomes -1, which InWard reads as every ward.
    charaListPart->Initialize(invasionInfo->GetWardByNumber(target) ? target : -1, unitState, mode);
    if (emptyText) {
        emptyText->SetText(Localize(unitState == InvasionUnitState::Capture ? "HO_DIS_105" : "HO_INV_UNITS_NONE_AWAY"));
        // Asked only after Initialize, which has just filtered the units again; before it, the
        // answer would be about the previous list.
        emptyText->object().SetActive(charaListPart->IsEmpty());
    }
}

} // namespace drevan
