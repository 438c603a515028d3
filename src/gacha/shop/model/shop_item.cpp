/*
 * Turns the server's rows into the products of the exchange and of the item shop, shifting their
 * dates on the way. An item-shop product also gets a display item, either its only item or a
 * bundle, and the kind Various tells the two apart in the text and sprite code. The player's
 * counts are kept apart from the server's text, so that they can be rebuilt after a purchase.
 */
#include "gacha/shop/model/shop_item.h"

#include "api/time/time_manager.h"
#include "assets/loaders/sprites.h"
#include "data/text/localize.h"
#include "shell/shared_objects_player.h"

namespace drevan {

// The bundle counts as one item of kind Various under the row's own id; its contents are held by
// the product, not here.
VariousItemData::VariousItemData(const Response_item_getlist::ShopItemList& row)
    : ItemData(ItemKind::Various, row.id, 1), description(row.description) {
    name = row.name;
    resource = row.resourceId;
}

bool VariousItemData::IsMultipleItem(const Response_item_getlist::ShopItemList& row) {
    return row.packageItems && row.packageItems->size() >= 2 && !row.name.empty() && !row.resourceId.empty();
}

VariousItemData VariousItemData::CreateVariousItem(const Response_item_getlist::ShopItemList& row) {
    if (IsMultipleItem(row)) {
        return VariousItemData(row);
    }
    // Needs a row with at least one package: `value()` throws when the list is absent, and
    // `front()` must not be called on an empty one.
    return VariousItemData(row.packageItems.value().front());
}

std::string VariousItemData::GetItemExplanation() const {
    switch (category) {
    case ItemKind::BattlePlanMaterial: {
        // The description goes between the item's text and its ability's, as it stands: it is no format.
        std::string explanation;
        TryGetBattlePlanExplanation(GetDescription() + "\n\n", explanation);
        return explanation;
    }
    case ItemKind::Various: return GetDescription();
    default: return ItemData::GetItemExplanation() + GetDescription();
    }
}

bool VariousItemData::GetItemSprite(const Ref<Image>& image) const {
    if (category != ItemKind::Various) {
        return ItemData::GetItemSprite(image);
    }
    LoadItemSprite(resource, image);
    return true;
}

namespace Shop {

bool ShopItem::IsOpen(const DateTime& now) const {
    return TimeManager::IsOpen(now, releaseDate, expireDate);
}

bool ShopItem::IsNew(const DateTime& now) const {
    // The flag is tested first because `featureExpire` is only filled for featured rows.
    return isFeature && !TimeManager::IsExpire(now, featureExpire);
}

ExchangeShopItem::ExchangeShopItem(const Response_exchange_getlist::ExchangeItemList& row, int number) {
    no = number;
    exchangeItemId = row.exchangeItemId;
    displayWeight = row.displayWeight;
    // An absent price list counts as an empty one, which leaves the product without price items.
    for (const ShopPackage& package : row.consumeItemPackage.value_or(std::vector<ShopPackage>{})) {
        consumeItemPackage.emplace_back(package);
    }
    if (row.getItemPackage) {
        getItemPackage = ItemData(*row.getItemPackage);
    }
    isFeature = row.isFeature != 0;
    if (isFeature) {
        featureExpire = TimeManager::CalcTimeDifference(row.featureExpireUtcTime);
    }
    limit = row.limit;
    isSale = row.isSale != 0;
    if (isSale) {
        discountRate = row.discountRate;
    }
    parentExchangeItemId = row.parentExchangeItemId;
    releaseDate = TimeManager::CalcTimeDifference(row.releaseUtcTime);
    expireDate = TimeManager::CalcTimeDifference(row.expireUtcTime);
}

ItemShopItem::ItemShopItem(const Response_item_getlist::ShopItemList& row, int number) {
    no = number;
    exchangeItemId = row.id;
    displayWeight = row.displayPriority;
    for (const ShopPackage& package : row.packageItems.value_or(std::vector<ShopPackage>{})) {
        getItemPackage.emplace_back(package);
    }
    isFeature = row.isFeature != 0;
    if (isFeature) {
        featureExpire = TimeManager::CalcTimeDifference(row.featureExpireUtcTime);
    }
    limit = row.limit;
    displayItem = VariousItemData::CreateVariousItem(row);
    // Must come after the packages and the display item are set, since it loops over the former
    // and writes to the latter.
    SetDescription();
    consumeItemPackage = ItemData(row.consumeItemCategory, -1, row.consumeItemAmount, 0);
    releaseDate = TimeManager::CalcTimeDifference(row.releaseUtcTime);
    expireDate = TimeManager::CalcTimeDifference(row.expireUtcTime);
}

void ItemShopItem::SetDescription() {
    const bool bundle = displayItem.category == ItemKind::Various;
    for (const ItemData& item : getItemPackage) {
        const int owned = PlayerHub().GetPossess(item.category, item.id).num;
        // A bundle gets a new line for each item with its name and number; a single item gets just
        // the owned count, as its name is already on show.
        displayItem.AppendDescription(bundle ? "\n" + Localize("HO_SHP_ITM_03", owned, item.name, item.num)
                                             : Localize("HO_SHP_ITM_02", owned, ""));
    }
}

void ItemShopItem::UpdateDescription() {
    // Without the reset the new counts would follow the old ones. Only the appended part is
    // cleared, so the server's text survives.
    displayItem.ResetDescription();
    SetDescription();
}

} // namespace Shop

} // namespace drevan
