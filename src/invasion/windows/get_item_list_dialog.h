#pragma once

#include "invasion/windows/base_invasion_dialog.h"
#include "units/items/reward_list.h"

namespace drevan {

/// The items that a dispatch brought back, as a list of rewards: a tap on an item shows its detail, on a unit its
/// page.
class GetItemListDialog : public BaseInvasionDialog {
public:
    void Initialize(const std::vector<ItemData>& itemDatas, RewardItem::UnitCallback onUnitDetail,
                    Callback<void()> close);
    void SelectItem(const ItemData& data);
    void OnCloseButton();

private:
    COMPONENT(GetItemListDialog, BaseInvasionDialog);

    Ref<RewardInfiniteScroll> _itemScroll;
    Callback<void()> _closeCallback;
};

} // namespace drevan
