#include "title/bonus/login_bonus_unit_item.h"

#include "api/login/login_bonus.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_data.h"

namespace drevan {

SCHEMA(LoginBonusUnitItem, FIELDS(_text_day, _text_amount, _icon, _stamp));

void LoginBonusUnitItem::SetItemData(const LoginBonusReward& reward) {
    object().SetActive(true);
    SetStamp(false);
    _text_day->SetText(Localize("HO_MNU_LOG_01", reward.day));
    _text_amount->SetText("");
    _icon->SetEnabled(false);
    if (reward.item.empty()) {
        return;
    }
    const LoginBonusItem& first = reward.item.front();
    // TODO(icons): an ItemIcon with its item frame, made on first use, in place of _icon; it also pictures units,
    // attachments and weapon materials.
    _icon->SetEnabled(ItemData(first.category, first.id, first.amount).GetItemSprite(_icon));
    if (first.amount > 1) {
        _text_amount->SetText(TextUtility::GetxNum(first.amount));
    }
}

} // namespace drevan
