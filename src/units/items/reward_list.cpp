/*
 * Shows rewards in a recycled list whose cells build their icon from a template on first use. The
 * two kinds of tap take different ways: the item callback reaches a cell as an argument of
 * `UpdateContent`, while the unit callback is handed to the cell by
 * `RewardInfiniteScroll::SetData`.
 */
#include "units/items/reward_list.h"

#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(RewardItem, FIELDS(_templateCreate, _amoutText));
SCHEMA(RewardInfiniteScrollItem, FIELDS(_rewatdItemIconTemplate));
SCHEMA(RewardInfiniteScrollItemGroup);
SCHEMA(RewardInfiniteScroll);

void RewardItem::SetData(const ItemData& item, Callback<void(const ItemData&)> onClickItem, UnitCallback onClickUnit) {
    if (!_itemIcon) {
        _itemIcon = _templateCreate->Create()->GetComponentInTree<ItemCreate>();
    }
    _itemIcon->SetOnPressItem(std::move(onClickItem));
    _itemIcon->SetOnClickUnit([onClickUnit](Ref<HomeUnitIcon>, HomeUnitIcon::Unit unit) { onClickUnit(unit); });
    _itemIcon->SetData(item, false);
    _amoutText->SetText(std::to_string(item.num));
}

void RewardInfiniteScrollItem::CreateIcon() {
    // Both `OnBegin` and `UpdateContent` come here, so whichever runs second must not add another
    // icon.
    if (_rewardItemIcon) {
        return;
    }
    const Ref<SceneObject> icon = Instantiate(_rewatdItemIconTemplate);
    icon->SetActive(true);
    icon->SetParent(&object(), Keep::Local);
    _rewardItemIcon = icon->GetComponent<RewardItem>();
}

void RewardInfiniteScrollItem::UpdateContent(const ItemData& data, Callback<void(int)> onClick,
                                             Callback<void(ItemData)> onClickData) {
    CreateIcon();
    // The unit handler reads `_onClick` when the tap happens. The list sets that field only after
    // `Init`, so copying it here could capture an older callback.
    _rewardItemIcon->SetData(
        data, [onClickData](const ItemData& item) { onClickData(item); },
        Bind([this](std::shared_ptr<CharaParamBase> unit) { _onClick(std::move(unit)); }));
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void RewardInfiniteScroll::SetData(const std::vector<ItemData>& datas, Callback<void(ItemData)> onClick,
                                   RewardItem::UnitCallback onUnit) {
    if (datas.empty()) {
        dataReset();
        return;
    }
    _dataList = datas;
    _onClickDataItem = std::move(onClick);
    Init();
    const auto cells = itemList();
    // There may be fewer cells than rewards or the reverse: 30 rewards on 12 cells reach all 12,
    // and 3 rewards reach the first 3.
    for (size_t i = 0; i < std::min(cells.size(), datas.size()); ++i) {
        if (const auto cell = cells[i].As<RewardInfiniteScrollItem>()) {
            cell->SetData(onUnit);
        }
    }
}

} // namespace drevan
