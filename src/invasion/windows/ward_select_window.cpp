/*
 * Shows the wards a dispatch can go to beside a map, and leads on to one ward's units or to the
 * choice of several wards. The window builds its parts once, then refills them on each entry. A
 * ward change travels from WardSelect through the change callback to UpdateWindow, which stores
 * the ward and refreshes both the effect text and the map. The buttons check that stored ward
 * before they write its number into the shared dispatch data and move on.
 */
#include "invasion/windows/ward_select_window.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/multi/multi_dispatch_windows.h"
#include "invasion/top/affiliation_gauge.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/chara_select_window.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/ward_select.h"

namespace drevan {

SCHEMA(WardSituationUIPart,
       FIELDS(wardSelect, areaEffectText, toOnlySelectWardButton, toOnlySelectText, toAnySelectWardButton,
              toAnySelectText, selectWardButton, selectWardText, buttonParent, rescueParent, rescueCountTitleText,
              rescueCountText, rescueCheckText, rescueSpecialBoostText),
       OPTIONAL_FIELDS(gauge), HANDLERS(OnClickJailedListButton, OnClickSpecialBoost));
SCHEMA(WardImageUIPart, FIELDS(imageText), OPTIONAL_FIELDS(image));
SCHEMA(WardEffectUIPart, FIELDS(text, abilityText));
SCHEMA(WardSelectWindow, HANDLERS(OnClickOnlySelectBtton, OnClickAnySelectBtton));

// Two effects give two lines, the last one also ended; no effects give an empty string, which
// SetAreaEffect turns into a dash.
std::string WardEffectLines(const WardData& ward) {
    std::string lines;
    for (const WardEffect& effect : ward.wardEffectData) {
        lines += Localize(effect.infoTag) + "\n";
    }
    return lines;
}

// Takes a fresh ward list from the invasion each time, which puts the selection back on the first
// ward. The ordinary buttons and the rescue block exclude each other: `isrescue` shows one parent
// and hides the other.
void WardSituationUIPart::Initialize(bool isrescue, InvasionUnitState targetWardState) {
    const InvasionInfo& info = Invasion();
    wardSelect->Initialize(gauge, info.GetWardDatas(targetWardState), 0);
    buttonParent->SetActive(!isrescue);
    rescueParent->SetActive(isrescue);
    toOnlySelectText->SetText(Localize("HO_DIS_04"));
    toAnySelectText->SetText(Localize("HO_DIS_03"));
    selectWardText->SetText(Localize("HO_DIS_07"));
    rescueCountTitleText->SetText(Localize("HO_DIS_58"));
    rescueCheckText->SetText(Localize("HO_INV_COM_32"));
    rescueSpecialBoostText->SetText(Localize("HO_TAC_NAM_03"));
    if (gauge) {
        gauge->Initialize(info.GetForceSettings(), 256);
    }
}

void WardSituationUIPart::SetButtonCallback(Callback<void()> onlySelect, Callback<void()> anySelect,
                                            Callback<void()> select) {
    // An empty action hides the button and leaves its listeners alone. A given one replaces them,
    // so that wiring again on a later entry doesn't make one click act twice.
    const auto wire = [](const Ref<Button>& button, Callback<void()> action) {
        button->object().SetActive(bool(action));
        if (action) {
            button->onClick.RemoveListeners();
            button->onClick.Add(std::move(action));
        }
    };
    wire(toOnlySelectWardButton, std::move(onlySelect));
    wire(toAnySelectWardButton, std::move(anySelect));
    wire(selectWardButton, std::move(select));
}

void WardSituationUIPart::SetOnChangeCallback(Callback<void(std::shared_ptr<WardData>)> callback) {
    wardSelect->SetChangeWardCallback(std::move(callback));
}

// Moves the selection without an announcement, so the effect text and the stored ward are set here
// by hand, while the number and gauge wait for ForceUpdate. Without a ward the list keeps its own
// selection.
void WardSituationUIPart::SetFirstWard(const std::shared_ptr<WardData>& wd) {
    if (!wd) {
        return;
    }
    wardSelect->SetSelectWard(*wd);
    selectWard = wd;
    SetAreaEffect(*wd);
}

void WardSituationUIPart::ForceUpdate() {
    wardSelect->ForceUpdate();
}

void WardSituationUIPart::UpdateWardData(const std::shared_ptr<WardData>& wardData) {
    // Stored even when null, which stops the jailed list from opening; the effect text then stays
    // as it was.
    selectWard = wardData;
    if (wardData) {
        SetAreaEffect(*wardData);
    }
}

void WardSituationUIPart::SetAreaEffect(const WardData& wardData) {
    const std::string lines = WardEffectLines(wardData);
    areaEffectText->SetText(Localize("HO_INV_COM_09", lines.empty() ? std::string("-") : lines));
}

void WardSituationUIPart::SetRescueCount(int count) {
    rescueCountText->SetText(std::to_string(count));
}

void WardSituationUIPart::OnClickJailedListButton() {
    Sound().PlaySeOk();
    if (selectWard && onClickJailedListCallback) {
        const auto list = onClickJailedListCallback;
        list(selectWard->dispatchStatus.GetJailedUnits());
    }
}

void WardSituationUIPart::SetForceEndCallback(Callback<void()> callback) {
    onClickForceEnd = std::move(callback);
    // The button is reached as the parent of its caption, so the caption must stay a direct child
    // of the object to be hidden.
    if (const auto button = rescueSpecialBoostText->object().parent()) {
        button->SetActive(bool(onClickForceEnd));
    }
}

void WardSituationUIPart::OnClickSpecialBoost() {
    // Checked before the sound, so a press without an action is silent.
    if (!onClickForceEnd) {
        return;
    }
    Sound().PlaySeOk();
    const auto forceEnd = onClickForceEnd;
    forceEnd();
}

void WardImageUIPart::SetText(const std::string& text) {
    imageText->SetText(text);
}

void WardEffectUIPart::SetText(const WardData& targetWard) {
    text->SetText(Localize("HO_DIS_02"));
    abilityText->SetText(WardEffectLines(targetWard));
}

void WardSelectWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                  Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    // The base is set up first; the callbacks and button type given afterwards are this window's
    // own.
    BaseInvasionWindow::Initialize(std::move(info), uiParts, std::move(next), std::move(back), std::move(close));
    SetButtonCallback({}, Bind([](bool) { InvasionTop::ToInvasionTop(); }));
    SetButtonType(BasicWindowUIPart::ButtonType::Back);
}

void WardSelectWindow::ToCharaSelect() {
    // Hands over the same dispatch data that OnClickOnlySelectBtton has just written the ward
    // number into.
    StepStack().Push(*this, *Steps().charaSelect, invasionInfo->dispatchManager->GetDispatchData());
}

void WardSelectWindow::ToMultiWardSelect() {
    if (Steps().multiWardSelect) {
        StepStack().Push(*this, *Steps().multiWardSelect, {});
    }
}

void WardSelectWindow::SetWindow() {
    // The routine is started on the shared parts object, not on this window.
    uiPartsManager->StartRoutine(Create());
}

Routine WardSelectWindow::Create() {
    // Parts, titles and the change callback are made on the first entry only; later entries reuse
    // them and would otherwise stack a second map over the first.
    if (!isInitialized) {
        mapImage = InvasionContents::InstantiateUIPart(uiPartsManager->mapImageTemplate(), PartsParent());
        mapImage->Initialize(invasionInfo);
        mapImage->SetPosition({0, 260});
        // Drawn a little smaller, as on the rescue's ward select, so that it stays clear of the title.
        mapImage->SetScale({0.8f, 0.8f});
        wardSituation = AddPart(uiPartsManager->wardSituationTemplate(), {0, -280});
        SetTitleText(Localize("HO_DIS_TIT_01"));
        SetButtonText("", Localize("HO_DIS_06"));
        SetWardSymbol(false, "");
        // Has to be in place before ForceUpdate below, whose announcement is what fills
        // `selectWardData` and the map.
        wardSituation->SetOnChangeCallback(Bind(&WardSelectWindow::UpdateWindow));
        isInitialized = true;
    }
    // The order matters: Initialize resets the selection to the first ward, SetFirstWard moves it
    // to the one already selected in the invasion, and ForceUpdate announces the result. With
    // Initialize last, the earlier choice would be lost.
    wardSituation->Initialize(false, InvasionUnitState::None);
    wardSituation->SetButtonCallback(Bind(&WardSelectWindow::OnClickOnlySelectBtton),
                                     Bind(&WardSelectWindow::OnClickAnySelectBtton), {});
    wardSituation->SetFirstWard(invasionInfo->GetSelectedWardData());
    const std::string bonus = invasionInfo->GetInvasionBonusText();
    // An empty bonus text is replaced by a fixed phrase, so the caption is still filled.
    mapImage->SetText(Localize("HO_INV_COM_08", bonus.empty() ? Localize("HO_DIS_49") : bonus));
    wardSituation->ForceUpdate();
    OnFinishSetWindow();
    co_return;
}

// A null ward is stored too, which makes both the single-ward button and NextButton refuse; the
// map keeps its last state.
void WardSelectWindow::UpdateWindow(std::shared_ptr<WardData> wardData) {
    selectWardData = wardData;
    wardSituation->UpdateWardData(wardData);
    if (wardData) {
        mapImage->UpdateMapStatus(*wardData);
        mapImage->OnChangeSelect(*wardData);
    }
}

// Refuses in two ways: a ward that is missing or not ready gives just the cancel sound, while a
// ready ward without the needed level also opens a warning.
void WardSelectWindow::OnClickOnlySelectBtton() {
    if (!selectWardData || !selectWardData->IsOrderReady()) {
        Sound().PlaySeCancel();
        return;
    }
    if (!DispatchManager::HasOrderLevel(*selectWardData)) {
        Sound().PlaySeCancel();
        DispatchManager::OpenWarningDialog("HO_DIS_NO_LEVEL");
        return;
    }
    Sound().PlaySeOk();
    // Written before the next screen is pushed, because that screen is given this data.
    invasionInfo->dispatchManager->GetDispatchData()->targetWardNum = selectWardData->wardNumber;
    ToCharaSelect();
}

void WardSelectWindow::OnClickAnySelectBtton() {
    Sound().PlaySeOk();
    ToMultiWardSelect();
}

void WardSelectWindow::NextButton() {
    // Unlike the single-ward button, this one stays silent when the ward is missing or not ready.
    if (!selectWardData || !selectWardData->IsOrderReady()) {
        return;
    }
    if (!DispatchManager::HasOrderLevel(*selectWardData)) {
        Sound().PlaySeCancel();
        DispatchManager::OpenWarningDialog("HO_DIS_NO_LEVEL");
        return;
    }
    invasionInfo->dispatchManager->GetDispatchData()->targetWardNum = selectWardData->wardNumber;
    BaseInvasionWindow::NextButton();
}

void WardSelectWindow::AddSelectWardData() {
    const auto selected = invasionInfo->GetSelectedWardData();
    if (selected && selected->IsOrderReady()) {
        // Erasing returns how many entries went: 0 means the ward wasn't chosen yet and is added,
        // 1 means it was and is now out. Entries are compared by pointer, so the list relies on
        // the invasion handing out the same object for a ward.
        if (std::erase(selectWardDataList, selected) == 0) {
            selectWardDataList.push_back(selected);
        }
    }
    // The map gets the whole list, also when the selected ward wasn't ready and nothing changed.
    mapImage->UpdateMapStatus(selectWardDataList);
}

} // namespace drevan
