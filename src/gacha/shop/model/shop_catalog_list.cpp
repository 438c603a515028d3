/*
 * Fills the stone catalog for one category from a fixed table, picking the rows whose category
 * matches the request. The price comes from the two cost fields, so they must hold their values
 * before the call.
 */
#include "gacha/shop/model/shop_catalog_list.h"

#include "data/text/localize.h"

namespace drevan {

void Shop_catalogList::CreateMasterData(const Request_shop_catalogList* requestObject) {
    if (!requestObject) {
        return;
    }
    struct Product {
        ShopCatagoryType category;
        /// Its place in the category's full list: the attachment extension is not offered.
        int index;
        const char* nameKey;
        ItemKind kind;
    };
    static constexpr Product products[] = {
        {ShopCatagoryType::Recover, 0, "ITM_014", ItemKind::Recover},
        {ShopCatagoryType::Recover, 1, "ITM_015", ItemKind::Recover},
        {ShopCatagoryType::Extension, 0, "ITM_016", ItemKind::Extension},
        {ShopCatagoryType::Extension, 2, "ITM_018", ItemKind::Extension},
    };
    std::vector<ShopItemData> rows;
    for (const Product& product : products) {
        if (int(product.category) != requestObject->shopCatagory) {
            continue;
        }
        ShopItemData& row = rows.emplace_back();
        // Category and place together keep the ids distinct: Recover is 6, so its second row gets
        // 6 * 1000000 + 1 + 1 = 6000002.
        row.shopItem.id = _makeDummyItemId(int(product.category), product.index);
        row.shopItem.name = Localize(product.nameKey);
        row.shopItem.category = product.kind;
        row.shopItem.num = 1;
        row.currency = 2;
        row.price = product.category == ShopCatagoryType::Recover ? CostJewel_RecoverItem : CostJewel_ExpandItem;
    }
    // With no match `shopItems` is not touched, so on a fresh object it stays absent instead of
    // becoming an empty list.
    if (!rows.empty()) {
        shopItems = std::move(rows);
    }
}

} // namespace drevan
