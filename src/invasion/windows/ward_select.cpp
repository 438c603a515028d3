/*
 * Keeps a ward selection in step with its number, its gauge and an optional event button. The
 * arrows only move the controller; its callback then redraws through SetDisp and passes the ward
 * on to the outside listener. The event button is refreshed separately by SetWardEvent, and works
 * only after the longer Initialize has supplied the picture and transit callbacks.
 */
#include "invasion/windows/ward_select.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"

namespace drevan {

SCHEMA(WardSelect, FIELDS(areaText),
       OPTIONAL_FIELDS(gauge, drevanSideEventButton, drevanSideEventImage, humanSideEventButton, humanSideEventImage),
       HANDLERS(OnRightButton, OnLeftButton, OnClickEventIcon));

void WardSelect::Initialize(Ref<AffiliationGauge> ag, WardList targetWards, int) {
    gauge = ag;
    invasionInfo = SharedInvasion();
    wardController.Initialize(std::move(targetWards), Bind(&WardSelect::OnChangeSelectedWard));
}

void WardSelect::Initialize(Ref<AffiliationGauge> ag, WardList targetWards, SpriteCallback callback,
                            TransitAction transitAction, int firstIndex) {
    getSpriteCallback = std::move(callback);
    transitActionCallback = std::move(transitAction);
    // Sets `gauge`, which the button placement below reads.
    Initialize(ag, std::move(targetWards), firstIndex);
    if (gauge) {
        // Puts each event button where its side's graphic stands; a missing button or graphic
        // leaves that side alone.
        const auto standAt = [](const Ref<Button>& button, const auto& graphic) {
            if (button && graphic) {
                button->object().SetPosition(graphic->object().position());
            }
        };
        standAt(drevanSideEventButton, gauge->drevanGraphic());
        standAt(humanSideEventButton, gauge->humanGraphic());
    }
    isUseEventButton = true;
}

void WardSelect::SetWardEvent() {
    // Both buttons go off first, so a ward without an event picture, or a change of side, leaves
    // none showing from before.
    for (const Ref<Button>& button : {drevanSideEventButton, humanSideEventButton}) {
        if (button) {
            button->object().SetActive(false);
        }
    }
    const auto ward = wardController.GetSelectedWardData();
    // The flag also guards the picture callback below, which is set only together with it.
    if (!isUseEventButton || !ward) {
        return;
    }
    const auto sprite = getSpriteCallback(*ward, false);
    const bool human = invasionInfo && invasionInfo->GetAffiliation() == InvasionSide::Human;
    const Ref<Button> button = human ? humanSideEventButton : drevanSideEventButton;
    const Ref<Image> image = human ? humanSideEventImage : drevanSideEventImage;
    if (!button || !sprite) {
        return;
    }
    button->object().SetActive(true);
    if (image) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
    // This runs again for later wards; without the removal, one click would fire the handler
    // several times.
    button->onClick.RemoveListeners();
    button->onClick.Add(Bind(&WardSelect::OnClickEventIcon));
}

void WardSelect::OnClickEventIcon() {
    Sound().PlaySeOk();
    TransitSelectEvent();
}

void WardSelect::TransitSelectEvent() {
    if (const auto ward = wardController.GetSelectedWardData()) {
        // Called through a copy, so the function stays alive even if the call replaces the member.
        const auto transit = transitActionCallback;
        transit(ward->openEventType);
    }
}

void WardSelect::OnRightButton() {
    Sound().PlaySeOk();
    wardController.OnChangeWardDatas(1);
}

void WardSelect::OnLeftButton() {
    Sound().PlaySeOk();
    wardController.OnChangeWardDatas(-1);
}

void WardSelect::SetDisp() {
    const auto ward = wardController.GetSelectedWardData();
    if (!ward) {
        return;
    }
    areaText->SetText(Localize("HO_INV_COM_07", ward->wardNumber));
    if (gauge) {
        gauge->SetSymbol(AffiliationGauge::SymbolCharaPos::High);
        gauge->SetPoint(ward->condition.drevanPoint, ward->condition.humanPoint);
        gauge->SetDisp("");
    }
}

// The display is redrawn before the listener hears of the ward, and it reads the controller's
// selection, not the argument.
void WardSelect::OnChangeSelectedWard(std::shared_ptr<WardData> ward) {
    SetDisp();
    if (onChangeWardCallback) {
        const auto callback = onChangeWardCallback;
        callback(ward);
    }
}

} // namespace drevan
