/*
 * Colours the invasion footer's buttons and fills in their times from the dispatch of the ward
 * selected in the invasion model. The footer polls its items every frame, and each item reads the
 * selected ward afresh, so a new selection or a finished dispatch shows without a further call.
 * The footer's own dispatch button differs: it changes when UpdateFooterInfo is called. The footer
 * and its items hold the model separately, so Initialize on the footer does not serve the items,
 * which need Init themselves; without a model or a selected ward, the updates do nothing.
 */
#include "invasion/footer/invasion_footer.h"

#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"

namespace drevan {

SCHEMA(InvasionFooterItem, FIELDS(_buttonImage, _mode), OPTIONAL_FIELDS(_buttonText, _text, _button));
SCHEMA(InvasionContentFooter, FIELDS(eventSprite, pvpSprite, raidEventSpriteDrevan, raidEventSpriteHuman));
SCHEMA(InvasionFooter,
       FIELDS(dispatchButtonImage, dispatchButtonText, dispatchStatusText, rescueButtonImage, rescueButtonText,
              rescueStatusText, boostButtonImage, boostButtonText, joinButtonImage, joinButtonText, rankingButtonImage,
              rankingButtonText, contentButtonImage, contentButtonText, contentObj),
       OPTIONAL_FIELDS(invasionFooterItems));

namespace {

constexpr Color kYellow(1, 0xB5 / 255.0f, 0x3D / 255.0f, 1);
constexpr Color kGrey(0x70 / 255.0f, 0x70 / 255.0f, 0x70 / 255.0f, 1);
constexpr Color kAlarmRed(1, 0x63 / 255.0f, 0x63 / 255.0f, 1);

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

std::string EscapeDateTime(const DispatchStatus& status) {
    // Only the first jailed unit gives the time; with none there, the text is blank.
    return status.jailedUnits.empty() ? "" : status.jailedUnits.front().GetEscapeDateTime();
}

} // namespace

void InvasionFooterItem::Init(std::shared_ptr<InvasionInfo> info, FooterMode mode) {
    _invasionInfo = std::move(info);
    _mode = mode;
}

void InvasionFooterItem::SetTint(Color color) {
    _buttonImage->SetColor(color);
    if (_buttonText) {
        _buttonText->SetColor(color);
    }
}

void InvasionFooterItem::UpdateItem() {
    const auto ward = _invasionInfo ? _invasionInfo->GetSelectedWardData() : nullptr;
    if (!ward) {
        return;
    }
    const DispatchStatus& status = ward->dispatchStatus;
    // Modes other than the two tested here leave the button as it is.
    if (_mode == FooterMode::RescueSelect) {
        if (status.IsRescueReady()) {
            SetTint(kWhite);
            SetText(_text, EscapeDateTime(status));
        } else {
            // The selected ward itself is not ready for a rescue, but the button stays white if
            // the model reports that a rescue is possible, and turns grey otherwise.
            SetTint(_invasionInfo->IsEnableRescueWard() ? kWhite : kGrey);
            SetText(_text, "");
        }
    } else if (_mode == FooterMode::OrderSelect) {
        // Finish is tested before start, so a ward for which both hold shows yellow and no time
        // instead of grey with an end time.
        if (status.IsFinishOrder()) {
            SetTint(kYellow);
            SetText(_text, "");
        } else if (status.IsStartOrder()) {
            SetTint(kGrey);
            SetText(_text, status.GetOrderEndDateTime());
        } else {
            SetTint(kWhite);
            SetText(_text, "");
        }
    }
}

void InvasionFooterItem::ButtonEnable(bool isEnable) {
    if (_button) {
        _button->SetInteractable(isEnable);
    }
}

void InvasionContentFooter::UpdateItem() {
    const auto& info = invasionInfo();
    const auto ward = info ? info->GetSelectedWardData() : nullptr;
    if (!ward || mode() != FooterMode::InvContent) {
        return;
    }
    switch (ward->openEventType) {
    // Returning here skips the SetActive(true) at the end, which would show the button again.
    case EventCategory::None: _buttonImage->object().SetActive(false); return;
    case EventCategory::QuestEvent:
        _buttonImage->SetSprite(eventSprite);
        SetText(_buttonText, Localize("HO_TAC_BTN_02"));
        break;
    case EventCategory::PvPEvent:
        _buttonImage->SetSprite(pvpSprite);
        SetText(_buttonText, Localize("HO_TAC_BTN_04"));
        break;
    case EventCategory::RaidEvent:
        // The raid boss is of the other side.
        _buttonImage->SetSprite(info->GetAffiliation() == InvasionSide::Drevan ? raidEventSpriteHuman
                                                                               : raidEventSpriteDrevan);
        SetText(_buttonText, Localize("HO_TAC_BTN_03"));
        break;
    // A category with no case above keeps the sprite and label already on the button, which is
    // still shown.
    default: break;
    }
    _buttonImage->object().SetActive(true);
}

void InvasionFooter::OnBegin() {
    dispatchButtonText->SetText(Localize("HO_INV_COM_23"));
    rescueButtonText->SetText(Localize("HO_INV_COM_24"));
    boostButtonText->SetText(Localize("HO_INV_COM_25"));
    joinButtonText->SetText(Localize("HO_INV_COM_36"));
    rankingButtonText->SetText(Localize("HO_INV_COM_37"));
}

void InvasionFooter::OnFrame() {
    for (const Ref<InvasionFooterItem>& item : invasionFooterItems) {
        if (item) {
            item->UpdateItem();
        }
    }
}

Color InvasionFooter::DispatchColor(const WardData& ward) {
    const DispatchStatus& status = ward.dispatchStatus;
    // The first match wins, in the same order as in DispatchStatusText, which keeps colour and
    // time in step: finished is yellow with no time, started is grey with the order's end,
    // rescue-ready is red with the escape time, and anything else is white and blank. Change both
    // together.
    return status.IsFinishOrder()   ? kYellow
           : status.IsStartOrder()  ? kGrey
           : status.IsRescueReady() ? kAlarmRed
                                    : kWhite;
}

std::string InvasionFooter::DispatchStatusText(const WardData& ward) {
    const DispatchStatus& status = ward.dispatchStatus;
    if (status.IsFinishOrder()) {
        return "";
    }
    if (status.IsStartOrder()) {
        return status.GetOrderEndDateTime();
    }
    return status.IsRescueReady() ? EscapeDateTime(status) : "";
}

void InvasionFooter::UpdateFooterInfo() {
    const auto ward = invasionInfo ? invasionInfo->GetSelectedWardData() : nullptr;
    if (!ward) {
        return;
    }
    const Color color = DispatchColor(*ward);
    dispatchButtonImage->SetColor(color);
    dispatchButtonText->SetColor(color);
    dispatchStatusText->SetText(DispatchStatusText(*ward));
}

} // namespace drevan
