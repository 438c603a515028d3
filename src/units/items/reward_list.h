#pragma once

#include "ui/lists/infinite_scroll.h"
#include "units/items/item_data.h"

namespace drevan {

class CharaParamBase;
class ItemCreate;
class TemplateCreate;
class Text;

/// A reward by the id of its table row.
struct RewardData {
    int tableId = 0;
};

/// One reward of a list: its picture and how many.
class RewardItem : public Component {
public:
    using UnitCallback = Callback<void(std::shared_ptr<CharaParamBase>)>;

    /// A tap on an item's plate calls `onClickItem`, on a unit's icon `onClickUnit`.
    void SetData(const ItemData& item, Callback<void(const ItemData&)> onClickItem, UnitCallback onClickUnit);

private:
    COMPONENT(RewardItem, Component);

    Ref<TemplateCreate> _templateCreate;
    Ref<Text> _amoutText;
    Ref<ItemCreate> _itemIcon;
};

/// A cell of the reward list, which makes its `RewardItem` from a template the first time it is needed.
class RewardInfiniteScrollItem : public InfiniteScrollItem<ItemData> {
public:
    void UpdateContent(const ItemData& data, Callback<void(int)> onClick,
                       Callback<void(ItemData)> onClickData) override;
    /// What a tap on a unit's icon calls.
    void SetData(RewardItem::UnitCallback onClick) { _onClick = std::move(onClick); }

private:
    COMPONENT(RewardInfiniteScrollItem, InfiniteScrollItem<ItemData>);
    void OnBegin() override { CreateIcon(); }
    void CreateIcon();

    Ref<RewardItem> _rewardItemIcon;
    Ref<SceneObject> _rewatdItemIconTemplate;
    RewardItem::UnitCallback _onClick;
};

/// A row of reward cells.
class RewardInfiniteScrollItemGroup : public InfiniteScrollItemGroup<ItemData> {
private:
    COMPONENT(RewardInfiniteScrollItemGroup, InfiniteScrollItemGroup<ItemData>);
};

/// The recycled list of the rewards that a dialog lists.
class RewardInfiniteScroll : public InfiniteScroll<ItemData> {
public:
    /// An empty list empties the view and keeps the callbacks.
    void SetData(const std::vector<ItemData>& datas, Callback<void(ItemData)> onClick, RewardItem::UnitCallback onUnit);

private:
    COMPONENT(RewardInfiniteScroll, InfiniteScroll<ItemData>);
};

} // namespace drevan
