#pragma once

#include "gacha/shop/model/shop_item.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

/// The base of the point shop and the item shop, with their three plain dialogs.
class ShopTopUIBase : public HomeUIBase {
public:
    /// Leads back to the shop top.
    static void SetNoProductsDialog();
    static void OnSuccessPurchaseDialog(TransitMode backMode, const ItemData& item, int purchaseNum);
    static void SetPossessOverDialog(const std::string& msg);
    static void SetPossessOverDialog(const Shop::ExchangeShopItem& item);
    /// Names every item of the product that has no room left.
    static void SetPossessOverDialog(const Shop::ItemShopItem& item);

private:
    COMPONENT(ShopTopUIBase, HomeUIBase);
};

} // namespace drevan
