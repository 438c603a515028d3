#pragma once

#include <optional>
#include <vector>

#include "api/records.h"
#include "gacha/shop/model/shop_catagory_type.h"
#include "units/items/item_data.h"

namespace drevan {

/// One product of the stone catalog.
struct ShopItemData {
    ItemData shopItem;
    /// 2 = stones, the only way the catalog's rows are paid.
    int currency = 0;
    /// Of one purchase; of one step for the extensions.
    double price = 0;

    bool IsCheckItem(int itemId) const { return shopItem.id == itemId; }
};

/// The products of one category.
struct Response_shop_catalogList : QvApiResponseBase {
    /// Absent for a category without products.
    std::optional<std::vector<ShopItemData>> shopItems;
};

/// What `Shop_catalogList::CreateMasterData` builds the rows for.
struct Request_shop_catalogList {
    explicit Request_shop_catalogList(ShopCatagoryType category) : shopCatagory(int(category)) {}
    int shopCatagory = 0;
};

/// The stone catalog, which the client builds itself: there is no list call.
struct Shop_catalogList : Response_shop_catalogList {
    int CostJewel_RecoverItem = 1;
    int CostJewel_ExpandItem = 1;

    /// A new set of rows for the request's category; nothing for any other object.
    void CreateMasterData(const Request_shop_catalogList* requestObject);
    static int _makeDummyItemId(int category, int index) { return category * 1000000 + index + 1; }
};

} // namespace drevan
