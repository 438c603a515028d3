/*
 * Fills the dialogs shown around an item with a timed effect: the question asked before a running
 * effect is replaced, and the report after an item is used. Both `SetData` methods open the
 * dialog, fill its texts and pictures and leave the effect in the shared `_boostData`. From then
 * on `OnFrame` rewrites the remaining time out of that field, so the countdown follows the clock
 * without a timer of its own.
 */
#include "units/items/item_effect_dialogs.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "units/items/item_effects.h"
#include "units/master/master_data_holder.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(ItemEffectDialogBase);
SCHEMA(ItemOverWriteDialog, FIELDS(_messageText, _restTimeText, _beforeItemImage, _afterItemImage, _beforeItemNameText,
                                   _afterItemNameText, _beforeItemDetailText, _afterItemDetailText));
SCHEMA(ItemUseResultDialog, FIELDS(_messageText, _itemImage, _restTimeText, _restNumText));

void ItemEffectDialogBase::Open() {
    OpenAtOnce(ButtonMode::Close);
    object().rect()->SetSizeDelta({0, 0});
}

void ItemEffectDialogBase::Close() {
    CloseAtOnce();
}

// The end moment itself counts as over: with an `endUtcTime` of 1000, a clock of 940 formats 60,
// while 1000 gives the ended text. With no effect stored the ended text appears too.
std::string ItemEffectDialogBase::RestTimeText(bool onTwoLines) const {
    std::string text = Localize("HO_PVP_38");
    if (onTwoLines) {
        text += "\n";
    }
    const int now = TimeManager::GetNowUtcTime();
    if (_boostData && _boostData->endUtcTime > now) {
        return text +
               TimeUtil::GetTimeString(_boostData->endUtcTime - now, TimeUtil::TimeStringFlag::MinuteAndSecond, false);
    }
    return text + Localize("HO_PVP_52");
}

void ItemOverWriteDialog::SetData(const BoostData& overWriteData, const ItemInfo& useItemInfo,
                                  Callback<void()> callback) {
    Open();
    // A copy is kept, so the countdown goes on unchanged if the player's effect list is replaced
    // while the dialog is open.
    _boostData = overWriteData;
    _callback = std::move(callback);
    // The row may be missing; the name in the message and the detail text then stay empty.
    const auto runningRow = MasterData().GetItemInfo(overWriteData.itemId);
    _messageText->SetText(Format(Localize("HO_PVP_63"), runningRow ? Localize(runningRow->nameTag) : ""));
    const ItemData before(overWriteData.category, overWriteData.itemId, 0, 0);
    const ItemData after(useItemInfo.kind, useItemInfo.id, 0, 0);
    before.GetItemSprite(_beforeItemImage);
    after.GetItemSprite(_afterItemImage);
    _beforeItemNameText->SetText(before.name);
    _afterItemNameText->SetText(after.name);
    _beforeItemDetailText->SetText(runningRow ? Localize(runningRow->textTag) : "");
    _afterItemDetailText->SetText(Localize(useItemInfo.textTag));
}

void ItemOverWriteDialog::onClickYes() {
    // Called through a copy, because a callback that fills this dialog again assigns `_callback`
    // and would otherwise replace the function while it runs.
    const auto callback = _callback;
    callback();
    Close();
}

void ItemOverWriteDialog::OnFrame() {
    Super::OnFrame();
    _restTimeText->SetText(RestTimeText(false));
}

void ItemUseResultDialog::SetData(const ItemData& data, int usedNum) {
    Open();
    _messageText->SetText(Format(Localize("HO_PVP_58"), data.name, usedNum));
    data.GetItemSprite(_itemImage);
    const ItemData* held = Player().GetItemFromId(data.id);
    _restNumText->SetText(Format(Localize("HO_PVP_59"), held ? held->num : 0));
    // Drops the effect of the item reported before. If the loop finds none for this item, the
    // dialog shows the ended text instead of an old countdown.
    _boostData.reset();
    for (const BoostData& effect : PlayerItemEffects().GetEffectItems(data.category)) {
        if (effect.category == int(data.category) && effect.itemId == data.id) {
            _boostData = effect;
            break;
        }
    }
}

void ItemUseResultDialog::OnFrame() {
    Super::OnFrame();
    _restTimeText->SetText(RestTimeText(true));
}

} // namespace drevan
