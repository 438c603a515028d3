/*
 * Builds the shops' message dialogs on one helper, Show, which makes a small dialog with a single
 * close button and runs an optional action when it closes. The dialogs for an empty shop and a
 * finished purchase use that action to change page; the ones about full possession just close.
 */
#include "gacha/shop/framework/shop_top_ui_base.h"

#include "data/text/localize.h"
#include "gacha/shop/model/shop_utility.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

SCHEMA(ShopTopUIBase);

namespace {

void Show(const std::string& title, const std::string& message, Callback<void()> onClose = {}) {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog(title, message, Localize("HO_BTN_04"), [onClose](int) {
        if (onClose) {
            onClose();
        }
    });
}

void TransitTo(TransitMode mode) {
    // This runs when a dialog closes, and the navigator may be gone by then.
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(mode);
    }
}

} // namespace

void ShopTopUIBase::SetNoProductsDialog() {
    Show({}, Localize("HO_SHP_PNT_19"), [] { TransitTo(transit::Shop_ShopTop); });
}

void ShopTopUIBase::OnSuccessPurchaseDialog(TransitMode backMode, const ItemData& item, int purchaseNum) {
    // The page is captured by value because the close action runs after this call has returned.
    Show(Localize("HO_SHP_PNT_12"), PointShopUtility::GetPurchasedItemNameText(item, purchaseNum),
         [backMode] { TransitTo(backMode); });
}

void ShopTopUIBase::SetPossessOverDialog(const std::string& msg) {
    Show({}, msg);
}

void ShopTopUIBase::SetPossessOverDialog(const Shop::ExchangeShopItem& item) {
    SetPossessOverDialog(Localize("HO_SHP_PNT_14") + "\n" + Localize("HO_SHP_PNT_17") + "\n" +
                         ShopUtility::GetPossessText(item.getItemPackage, 0));
}

void ShopTopUIBase::SetPossessOverDialog(const Shop::ItemShopItem& item) {
    std::string message = Localize("HO_SHP_PNT_14") + "\n" + Localize("HO_SHP_PNT_17");
    for (const ItemData& got : item.getItemPackage) {
        // Items with room left are skipped: of two items with 0 and 4 left, only the first is
        // named.
        if (ShopUtility::GetRemainPossess(got) <= 0) {
            message += "\n" + got.GetProductName() + "\n" + ShopUtility::GetPossessText(got, 0);
        }
    }
    SetPossessOverDialog(message);
}

} // namespace drevan
