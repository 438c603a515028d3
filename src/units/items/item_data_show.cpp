/*
 * Opens the detail view that suits an item's kind. The longest overload decides: listed item kinds
 * and attachments open the attachment dialog, a unit fills the given UnitDetail, and other kinds
 * do nothing. The shorter overloads here supply its arguments, one for the point shop's page and
 * one for a look without a unit page. The open and close callbacks serve units alone; the dialogs
 * do not receive them.
 */
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_navigator.h"
#include "units/attachments/attachment_dialog.h"
#include "units/detail/unit_detail.h"
#include "units/detail/unit_pages.h"
#include "units/items/item_data.h"
#include "units/params/chara_param.h"

namespace drevan {

namespace {

/// The kinds that the attachment dialog shows as an item.
bool IsDialogItem(ItemKind kind) {
    using enum ItemKind;
    // A kind not listed here, other than Unit and Attachment, gets no detail at all.
    switch (kind) {
    case Ticket:
    case Expendable:
    case StatusUpeer:
    case ZoPoint:
    case ResonanceMaterial:
    case CradleAppearanceRate:
    case CradleOpenRate:
    case EquipMaterial:
    case BattlePlanMaterial:
    case Promotor:
    case BuildupMaterial:
    case Instant:
    case AreaFightTicket:
    case Various: return true;
    default: return false;
    }
}

} // namespace

void ItemData::ShowItemData(const ItemData& item, Callback<void()> openCallback, UnitDetailMode mode,
                            Ref<UnitDetail> unitDetail, Callback<void()> closeCallback, bool isOpenDropInfo, bool) {
    if (IsDialogItem(item.category)) {
        DialogManager::OpenAttachmentDialog(std::optional<ItemData>(item), isOpenDropInfo);
    } else if (item.IsKind(ItemKind::Unit)) {
        if (unitDetail) {
            // The detail is filled before openCallback runs, since that callback may move to its
            // page; the other order could show the previous unit.
            unitDetail->SetData(item.GetCharaParam(), std::move(closeCallback), mode, true);
            if (openCallback) {
                openCallback();
            }
        }
    } else if (item.IsKind(ItemKind::Attachment)) {
        if (const auto attachment = item.GetAttachment()) {
            DialogManager::OpenAttachmentDialog(attachment, [] {}, AttachmentDialog::DetailMode::PlayerAttachment);
        }
    }
}

void ItemData::ShowItemData(const ItemData& item, Callback<void()> closeCallback) {
    if (!UnitPages::IsExist()) {
        return;
    }
    UnitPages& unitPages = UnitPages::Instance();
    ShowItemData(
        item, [] { PageNavigator::Instance().TransitTo(transit::Shop_PointShopUnitDetail); }, UnitDetailMode::PointShop,
        unitPages.GetUnitDetailInstance(),
        [closeCallback = std::move(closeCallback)] {
            // Runs later, when the detail is left, so the navigator's existence is checked at that
            // moment. The step back is requested before the caller's callback runs.
            if (PageNavigator::IsExist()) {
                PageNavigator::Instance().BackTransitTo();
            }
            if (closeCallback) {
                closeCallback();
            }
        },
        true, false);
}

void ItemData::ShowItemData(const ItemData& item, bool isOpenDropInfo, bool isErrorOutput) {
    // The null UnitDetail makes a unit do nothing here, so the null callbacks are never reached.
    ShowItemData(item, nullptr, UnitDetailMode::PicutreBook, nullptr, nullptr, isOpenDropInfo, isErrorOutput);
}

} // namespace drevan
