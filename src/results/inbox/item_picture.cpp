/*
 * Sets the active state of both widgets on each call, so a slot that showed a unit can go on to
 * show an item, and the reverse.
 */
#include "results/inbox/item_picture.h"

#include "engine/ui/image.h"
#include "lists/icons/home_unit_icon.h"
#include "units/items/item_data.h"
#include "units/params/chara_param.h"

namespace drevan {

void ShowItemPicture(const ItemData& item, const Ref<Image>& image, const Ref<HomeUnitIcon>& unitIcon) {
    const bool isUnit = item.category == ItemKind::Unit;
    unitIcon->object().SetActive(isUnit);
    image->object().SetActive(!isUnit);
    if (isUnit) {
        unitIcon->SetSimpleData(item.GetCharaParam());
    } else {
        // The result of GetItemSprite decides whether the image is enabled.
        image->SetEnabled(item.GetItemSprite(image));
    }
}

} // namespace drevan
