/*
 * Shows the count of a dropped item and keeps it over the drop's place on the field. SetData
 * stores what Place needs and places the count at once; OnFrame then repeats the placing.
 */
#include "battle/drops/drop_item_num.h"

#include "battle/flow/battle_manager.h"
#include "engine/core/format.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_data.h"

namespace drevan {

SCHEMA(DropItemNum, FIELDS(_itemImage, _itemNumText));

void DropItemNum::SetData(const ItemData& item, Vec3 position, Ref<BattleManager> manager, Ref<BattleUI>) {
    item.GetItemSprite(_itemImage);
    _itemNumText->SetText(TextUtility::GetMultiple() + Format("{0:#,0}", item.num));
    _manager = manager;
    _position = position;
    _rect = object().rect();
    Place();
}

void DropItemNum::OnFrame() {
    Place();
}

void DropItemNum::Place() {
    // Covers frames that come before SetData, when there is no manager to ask.
    if (!_manager || !_rect) {
        return;
    }
    object().SetLocalPosition(Vec3(0));
    const Vec3 point = _manager->GetCanvasPosition(_position);
    _rect->SetAnchoredPosition({point.x, point.y});
    // Out of the way of a skill's production.
    const bool shown = _manager->CurrentState() != BattleState::PlayerSkill;
    // Set on each pass, so the count reappears by itself once the PlayerSkill state ends.
    _itemImage->object().SetActive(shown);
    _itemNumText->object().SetActive(shown);
}

} // namespace drevan
