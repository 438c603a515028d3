/*
 * Fills one row of unit icons from the entries handed to it, and switches the icon container on
 * and off as the row comes into view and leaves it.
 */
#include "lists/catalog/unit_catalog_block_item.h"

#include "units/params/chara_param_base.h"

namespace drevan {

SCHEMA(UnitCatalogBlockItem, FIELDS(_items, _IconsObj, _bgObj));

void UnitCatalogBlockItem::SetData(const std::vector<Unit>& datas, const HomeUnitIcon::UnitCallback& onClickCallback,
                                   int, const Unit& selectUnitId, bool isRemove) {
    size_t index = 0;
    for (const Ref<HomeUnitIcon>& icon : _items) {
        if (isRemove) {
            icon->SetRemove(onClickCallback);
            isRemove = false;
        } else if (index < datas.size()) {
            const Unit& data = datas[index];
            const bool isBlind = selectUnitId && data && selectUnitId->id == data->id;
            icon->SetData(data, onClickCallback, isBlind, HomeUnitIcon::IconMode::Catalog);
        } else {
            icon->SetData(nullptr, HomeUnitIcon::UnitCallback([](Unit) {}), false, HomeUnitIcon::IconMode::Catalog);
        }
        // The index advances for the removal tile too, so datas[0] is not shown when isRemove is
        // true: entries X, A, B give the tile, A, B.
        ++index;
    }
}

void UnitCatalogBlockItem::OnItemView() {
    _IconsObj->SetActive(true);
    Super::OnItemView();
}

void UnitCatalogBlockItem::OnItemNotView() {
    _IconsObj->SetActive(false);
    Super::OnItemNotView();
}

} // namespace drevan
