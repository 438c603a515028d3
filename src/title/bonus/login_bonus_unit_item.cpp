/*
 * Fills one day's cell of the login bonus with the day's label and the icon and amount of its
 * first reward.
 */
#include "title/bonus/login_bonus_unit_item.h"

#include "api/login/login_bonus.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(LoginBonusUnitItem, FIELDS(_text_day, _text_amount, _icon, _stamp));

void LoginBonusUnitItem::SetItemData(const LoginBonusReward& reward) {
    object().SetActive(true);
    SetStamp(false);
    _text_day->SetText(Localize("HO_MNU_LOG_01", reward.day));
    _text_amount->SetText("");
    // The cell is blanked before the reward is looked at, so a day without items returns early
    // with neither icon nor amount left from earlier data.
    _icon->object().SetActive(false);
    if (reward.item.empty()) {
        return;
    }
    const LoginBonusItem& first = reward.item.front();
    _icon->object().SetActive(true);
    _icon->SetData(ItemData(first.category, first.id, first.amount), false);
    // A single item shows no number; the text stays empty from above.
    if (first.amount > 1) {
        _text_amount->SetText(TextUtility::GetxNum(first.amount));
    }
}

} // namespace drevan
