/*
 * Fills a list of items and sends each kind of tap to its detail; Initialize has to come first, as
 * it gives the list its tap handlers and stores what the close button runs.
 */
#include "invasion/windows/get_item_list_dialog.h"

#include "engine/ui/image.h"
#include "invasion/windows/unit_detail_detour.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/pages/page_navigator.h"
#include "units/attachments/attachment_dialog.h"

namespace drevan {

SCHEMA(GetItemListDialog, FIELDS(_itemScroll), HANDLERS(OnCloseButton));

void GetItemListDialog::Initialize(const std::vector<ItemData>& itemDatas, RewardItem::UnitCallback onUnitDetail,
                                   Callback<void()> close) {
    _closeCallback = std::move(close);
    // A tap on an item ends in SelectItem, one on a unit in the caller's callback.
    _itemScroll->SetData(itemDatas, Bind(&GetItemListDialog::SelectItem), std::move(onUnitDetail));
}

void GetItemListDialog::SelectItem(const ItemData& data) {
    FeatureDialogs::OpenAttachmentDialog(data, false);
}

void GetItemListDialog::ToItemDetail(const std::shared_ptr<ItemData>& data) {
    if (data) {
        ItemData::ShowItemData(*data, true, false);
    }
}

void GetItemListDialog::ToUnitDeteilForGetItemListDialog(std::shared_ptr<CharaParamBase> unit) {
    if (unit) {
        ToUnitDetailOver(*this, dimBackground, *unit);
    }
}

void GetItemListDialog::OnCloseButton() {
    if (_closeCallback) {
        // Runs a copy, because the callback may lead back to Initialize, which would replace the
        // stored one while it runs.
        const auto close = _closeCallback;
        close();
    }
}

} // namespace drevan
