/*
 * Shows the present box as a recycled list whose rows count down their own time limits.
 * PresentBoxDialog::SetData stores the host's callbacks and passes the presents through
 * PresentInfiniteScroll to the rows. A tap travels back from PresentBoxItem::OnClick through
 * SelectPresent to the host's receive callback. The dialog removes no present itself; the list
 * changes when SetData or CreateItems is called with new data.
 */
#include "results/presents/present_box_dialog.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/pages/modes/present_box.h"
#include "ui/widgets/text_utility.h"
#include "ui/widgets/theme_color.h"
#include "units/icons/home_unit_icon.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(PresentBoxItem, FIELDS(_nameText, _messageText, _itemNumText, _timeText, _itemCreate), HANDLERS(OnClick));
SCHEMA(PresentInfiniteScrollItem, FIELDS(_presentItem));
SCHEMA(PresentInfiniteScroll);
SCHEMA(PresentBoxDialog, FIELDS(_infiniteScroll, _numText, _allReceiveButton, _emptyObj),
       HANDLERS(OnClickAllReceive, OnClickFilter, OnClickClose));

void PresentBoxItem::SetData(const PresentData& data, Callback<void(PresentData)> onClickPresent) {
    _data = data;
    _hasData = true;
    _onClickPresent = std::move(onClickPresent);
    ItemCreate();
    _isCountdown = !TimeManager::IsPermanentDate(data.expireUtcTime);
    // Only a present that runs out is told in the accent: "No time limit" is no warning. Rows are reused, so each
    // present sets the colour again.
    _timeText->SetColor(ThemeColor(_isCountdown ? "accent" : "dim"));
    if (_isCountdown) {
        // Writes the time at once, so a reused row does not show the previous present's text until
        // the next frame.
        OnFrame();
    } else {
        _timeText->SetText(Localize("HO_PRE_21"));
    }
}

void PresentBoxItem::ItemCreate() {
    const ItemData item(_data.itemCategory, _data.itemId, _data.itemAmount, 0);
    _nameText->SetText(item.name);
    _messageText->SetText(_data.subject);
    _itemNumText->SetText(TextUtility::GetxNum(_data.itemAmount));
    _itemCreate->SetData(item, false);
}

int PresentBoxItem::GetRemainingTime() const {
    return _data.expireUtcTime - TimeManager::GetNowUtcTime();
}

void PresentBoxItem::OnClick() {
    if (_hasData) {
        _onClickPresent(_data);
    }
}

void PresentBoxItem::OnFrame() {
    Super::OnFrame();
    if (!_isCountdown) {
        return;
    }
    const int remaining = GetRemainingTime();
    // With an expiry of 1000, a clock at 999 leaves 1 second and still shows a time; at 1000
    // nothing is left, the text changes to HO_PRE_22 and the countdown stops. SetData starts it
    // again when the row gets another present.
    if (remaining < 1) {
        _isCountdown = false;
        _timeText->SetText(Localize("HO_PRE_22"));
        return;
    }
    _timeText->SetText(TimeUtil::GetRemainTimeString(remaining, TimeUtil::TimeStringFlag::All, true));
}

void PresentInfiniteScrollItem::UpdateContent(const PresentData& data, Callback<void(int)> onClick,
                                              Callback<void(PresentData)> onClickData) {
    // The row takes a copy of the callback here, before the base call below moves it away.
    _presentItem->SetData(data, onClickData);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void PresentInfiniteScroll::SetData(const std::vector<PresentData>& datas, Callback<void(PresentData)> onClick) {
    _dataList = datas;
    _onClickDataItem = std::move(onClick);
    // Init comes last, once the data and the callback are in place.
    Init();
}

void PresentBoxDialog::Open() {
    Super::Open();
}

void PresentBoxDialog::Close() {
    Super::Close();
}

// The page also belongs to the filter's mode, so it counts as on while the filter is used.
bool PresentBoxDialog::isOnTransitMode(TransitMode mode) const {
    return mode == transit::PresentBox_PresentBoxDialog || mode == transit::PresentBox_PresentBoxFilter;
}

// Without a back callback the key does nothing and plays no sound. The close button takes this
// path too.
void PresentBoxDialog::BackKeyClose() {
    if (_onBackCallback) {
        Sound().PlaySeCancel();
        _onBackCallback();
    }
}

void PresentBoxDialog::SetData(const std::vector<PresentData>& datas, int /*maxPresentCount*/,
                               Callback<void(PresentData)> onClickReceive, Callback<void()> onClickAllReceive,
                               Callback<void()> onClickFilter, Callback<void()> onClickClose) {
    _presentDatas = datas;
    _onReceiveCallback = std::move(onClickReceive);
    _onAllReceiveCallback = std::move(onClickAllReceive);
    _onFilterCallback = std::move(onClickFilter);
    _onBackCallback = std::move(onClickClose);
    // Turns the back key on again after OnClickFilter has switched it off.
    IsBackKeyEnable = true;
    UpdateNumText();
    _allReceiveButton->SetInteractable(!_presentDatas.empty());
    CreateItems(_presentDatas);
}

// The count comes from the player's data, not from the list's length, and an unknown count shows
// as 0. Above 999 the number shown is capped: 1000 gives 999 of 200 with HO_PRE_19, while 250
// gives 250 of 200 with the usual text.
void PresentBoxDialog::UpdateNumText() {
    // Also for an empty box, so that the line does not keep the count from before the last receipt.
    const int count = Player().presentCount().value_or(0);
    if (count > MAX_VIEW_PRESENT_NUM) {
        _numText->SetText(Localize("HO_PRE_19", MAX_VIEW_PRESENT_NUM, MAX_PRESENT_NUM));
    } else {
        _numText->SetText(Localize("HO_TEA_FRD_26", count, MAX_PRESENT_NUM));
    }
}

void PresentBoxDialog::CreateItems(const std::vector<PresentData>& datas) {
    _emptyObj->SetActive(datas.empty());
    _infiniteScroll->SetData(datas, Bind(&PresentBoxDialog::SelectPresent));
    _infiniteScroll->GroupItemUpdateData();
}

// Takes the present by value, so the callback works on a copy of its own.
void PresentBoxDialog::SelectPresent(PresentData data) {
    if (_onReceiveCallback) {
        Sound().PlaySeOk();
        _onReceiveCallback(data);
    }
}

void PresentBoxDialog::OnClickAllReceive() {
    Sound().PlaySeOk();
    // SetData already makes the button inactive for an empty list; this check holds even if the
    // handler is called some other way.
    if (!_presentDatas.empty() && _onAllReceiveCallback) {
        _onAllReceiveCallback();
    }
}

void PresentBoxDialog::OnClickFilter() {
    if (_onFilterCallback) {
        _onFilterCallback();
        // The back key is given up only when a filter callback was there to run; SetData restores
        // it.
        IsBackKeyEnable = false;
    }
}

void PresentBoxDialog::OnClickClose() {
    BackKeyClose();
}

} // namespace drevan
