/*
 * Lets a player pick another area of the season and saves the choice on the server. A row reports
 * its tap through the callback it was given; the page's `OnSelectCallback` then moves the cursor
 * and decides whether OK may be pressed. OK asks for confirmation, and a finished save leaves
 * through the same callback as the back button. The season's dates and the player's current area
 * are read from the shared PvP state each time they are needed.
 */
#include "pvp/area/pvp_area_select.h"

#include "api/addresses.h"
#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pvp/master/pvp_master_rows.h"
#include "pvp/pvp_data_info.h"
#include "shell/header/marquee.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/guides/help_dialog.h"

#include <fmt/format.h>

namespace drevan {

SCHEMA(PvPAreaSelectItem, FIELDS(_areaIdText, _messageText, _memberNumText, _selectCursor, _bgImage),
       OPTIONAL_FIELDS(_mapIcons), HANDLERS(OnClick));
SCHEMA(PvPAreaSelect, FIELDS(_termText, _itemTemplate, _itemRoot, _okButton),
       HANDLERS(OnClickOkButton, OnClickRuleButton, OnClickBackButton));
SCHEMA(PvPAreaDialog, FIELDS(_termText, _areaTitleText, _areaMessageText));
SCHEMA(PvPAreaInfoDialog);

namespace {

PvPDataInfo& Pvp() {
    return PvP();
}

// An empty pattern selects the plain date format; otherwise the converted time is printed with the
// given pattern.
std::string LocalTime(int utc, std::string_view pattern = {}) {
    const DateTime local = TimeManager::CalcTimeDifference(utc);
    return pattern.empty() ? DateTimeExtensions::ParseYMD(local) : local.ToString(pattern);
}

} // namespace

void PvPAreaSelectItem::SetData(int areaId, int areaMemberNum, const PvPAreaInfo* areaInfo, Color bgColor,
                                OnSelect onSelect, bool isSelect) {
    _areaId = areaId;
    // Without an area row the title and message keep their earlier values, which are empty for a
    // fresh item. The texts below are set either way.
    if (areaInfo) {
        _title = Localize(areaInfo->nameTag);
        _message = Localize(areaInfo->textTag);
    }
    _areaIdText->SetText(_title);
    _messageText->SetText(_message);
    _memberNumText->SetText(std::to_string(areaMemberNum));
    _bgImage->SetColor(bgColor);
    _onSelect = std::move(onSelect);
    SetSelect(isSelect);
    for (std::size_t i = 0; i < _mapIcons.size(); ++i) {
        if (_mapIcons[i]) {
            // Area ids start at 1 and the icons at index 0, so area 3 lights `_mapIcons[2]` alone.
            // An id of 0 or one past the list lights none.
            _mapIcons[i]->SetActive(int(i) == areaId - 1);
        }
    }
}

void PvPAreaSelectItem::SetSelect(bool isSelect) {
    _selectCursor->SetActive(isSelect);
}

void PvPAreaSelectItem::OnClick() {
    if (_onSelect) {
        _onSelect(_areaId, this);
    }
}

void PvPAreaSelect::SetData(Callback<void()> onBackCallback, OnSelectArea) {
    // -1 matches no area, so the first tap after a set-up is always treated as a change.
    _selectAreaId = -1;
    _onBackCallback = std::move(onBackCallback);
    if (const auto season = Pvp().CurrentPvP()) {
        _termText->SetText(Localize("HO_PVP_16", LocalTime(season->releaseUtcTime), LocalTime(season->expireUtcTime)));
    }
    Marquee::Set(Localize("HO_PVP_MQ_01"));
    // Rows are only hidden, not dropped from the list, so `OnSelectCallback` still walks over
    // them.
    for (const Ref<PvPAreaSelectItem>& item : _itemList) {
        item->object().SetActive(false);
    }
    _okButton->SetInteractable(false);

    // The tutorial must not cover an open help dialog, so it waits for that one to close. If some
    // other dialog is on top, the tutorial is not opened at all.
    const Ref<DialogBase> top = DialogManager::GetActiveDialog();
    if (!top) {
        OpenTutorialDialog();
    } else if (const Ref<HelpDialog> help = top.As<HelpDialog>()) {
        help->SetHelpCloseCallback([] { OpenTutorialDialog(); });
    }
}

void PvPAreaSelect::OpenTutorialDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->SetSize(DialogSizeType::M);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("", Localize("HO_PVP_44"), Localize("HO_BTN_03"), {}, true);
}

void PvPAreaSelect::CreateRuleDialog() {
    // Id 0 is sent when no season is running, so the page address is still well formed.
    const int pvpId = Pvp().CurrentPvP() ? Pvp().pvpId : 0;
    WebViewDialogManager::CreateCloseDialog(
        QvApi::MakeWebViewURL("info/pvp/pvprule", QvApi::WebViewArgs{{"pvpId", std::to_string(pvpId)}}),
        DialogSizeType::L, Localize("PVP_026"));
}

void PvPAreaSelect::OnSelectCallback(int areaId, Ref<PvPAreaSelectItem>) {
    Sound().PlaySeOk();
    // The sound has already played, so a second tap on the same row is heard but changes nothing.
    if (areaId == _selectAreaId) {
        return;
    }
    _selectAreaId = areaId;
    for (const Ref<PvPAreaSelectItem>& item : _itemList) {
        item->SetSelect(item->AreaID() == areaId);
    }
    // Choosing the area the player already belongs to keeps OK disabled. For a player in area 2,
    // tapping row 2 moves the cursor there but leaves nothing to confirm.
    _okButton->SetInteractable(areaId != Pvp().userData->player.areaNumber);
}

void PvPAreaSelect::OnClickOkButton() {
    Sound().PlaySeOk();
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateYesNoDialog("", Localize("HO_PVP_43", _selectAreaId), Localize("HO_BTN_02"), Localize("HO_BTN_01"),
                              Bind([this](int click) {
                                  // The status is read when the player answers, not when the
                                  // dialog opens, so a change in between counts. A status of 0
                                  // sends no request.
                                  if (click == ClickType::Yes && Pvp().userData->player.pvpStatus != 0) {
                                      RequestPvPSaveArea();
                                  }
                              }),
                              true);
}

void PvPAreaSelect::RequestPvPSaveArea() {
    // The qualified name picks the data class's request, not this method of the same name. The
    // response's content is not used: its arrival is what closes the page.
    PvPDataInfo::RequestPvPSaveArea(_selectAreaId, Bind([this](std::shared_ptr<Response_pvp_save_area>) {
                                        if (_onBackCallback) {
                                            _onBackCallback();
                                        }
                                    }));
}

void PvPAreaSelect::OnClickBackButton() {
    BackKeyClose();
}

void PvPAreaSelect::BackKeyClose() {
    if (_onBackCallback) {
        _onBackCallback();
    }
}

void PvPAreaDialog::SetData(int, const std::string& title, const std::string& message) {
    // With no season running the term text is left as it was, while the title and message are
    // still replaced.
    if (const auto season = Pvp().CurrentPvP()) {
        _termText->SetText(Localize("HO_PVP_AFA_PRO_01", LocalTime(season->expireUtcTime, "yyyy/MM/dd/ HH:mm:ss")));
    }
    // The size tag is rich text markup that the text control interprets, so the title is drawn at
    // size 54 whatever the label's own size.
    _areaTitleText->SetText(fmt::format("<size=54>{}</size>", title));
    _areaMessageText->SetText(message);
}

} // namespace drevan
