#pragma once

#include "invasion/windows/base_invasion_dialog.h"
#include "units/items/reward_list.h"

namespace drevan {

class Image;

/// The items that a dispatch brought back, as a list of rewards: a tap on an item shows its detail, on a unit its
/// page.
class GetItemListDialog : public BaseInvasionDialog {
public:
    void Initialize(const std::vector<ItemData>& itemDatas, RewardItem::UnitCallback onUnitDetail,
                    Callback<void()> close);
    void SelectItem(const ItemData& data);
    /// An item's detail, with where it drops; nothing for no item.
    static void ToItemDetail(const std::shared_ptr<ItemData>& data);
    void OnCloseButton();
    /// A unit's page over the list, which comes again, without home's footer, when the page closes; it keeps its
    /// place on the dialog stack meanwhile, and the dim background behind it goes and comes with it.
    void ToUnitDeteilForGetItemListDialog(std::shared_ptr<CharaParamBase> unit);
    void SetDimBackground(Ref<Image> background) { dimBackground = std::move(background); }

private:
    COMPONENT(GetItemListDialog, BaseInvasionDialog);

    Ref<RewardInfiniteScroll> _itemScroll;
    Callback<void()> _closeCallback;
    Ref<Image> dimBackground;
};

} // namespace drevan
