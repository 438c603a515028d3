/*
 * Fills one day's box from a reward by first putting it in a bare state with the day's label
 * alone, then adding icon and amount once the reward proves to hold an item that the game data
 * knows.
 */
#include "home/bonus/login_bonus_unit_item.h"

#include "api/login/login_bonus.h"
#include "data/text/localize.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "ui/widgets/text_utility.h"
#include "units/enums/item_kind.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"

namespace drevan {

SCHEMA(LoginBonusUnitItem, FIELDS(_text_day, _text_amount, _icon, _stamp));

void LoginBonusUnitItem::SetItemData(const LoginBonusReward& reward) {
    object().SetActive(true);
    SetStamp(false);
    _text_day->SetText(Localize("HO_MNU_LOG_01", reward.day));
    // Cleared before the early returns, so that neither leaves an earlier reward's amount or icon
    // on the box.
    _text_amount->SetText("");
    _icon->object().SetActive(false);
    if (reward.item.empty()) {
        return;
    }
    const LoginBonusItem& first = reward.item.front();
    // What the game data lacks has no icon; the day shows without it.
    if (!ItemData::IsKnown(ItemKind(first.category), first.id)) {
        Log::Warning("The login bonus leaves out day {}'s {} {}, which the game data lacks", reward.day,
                     EnumName(ItemKind(first.category)), first.id);
        return;
    }
    _icon->object().SetActive(true);
    _icon->SetData(ItemData(first.category, first.id, first.amount), false);
    // An amount of 1 shows no number.
    if (first.amount > 1) {
        _text_amount->SetText(TextUtility::GetxNum(first.amount));
    }
}

} // namespace drevan
