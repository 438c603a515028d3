#pragma once

#include <map>

#include "gacha/shop/model/shop_item.h"

namespace drevan {

struct MasterUnitInfo;

/// What the player owns of a thing, and how much more the screens let him hold.
namespace ShopUtility {

/// The kinds whose product icon opens a detail view.
bool IsDispItemDetail(ItemKind category);
/// Whether the game data has the units and attachments that a product gives. One that gives what it lacks cannot be
/// shown, and the shop goes without it.
bool IsKnown(const Shop::ShopPackage& package);
int GetCurrentPossess(const ItemData& item);
int GetAfterPossess(const ItemData& item, int purchaseNum);
/// How many more packages of the item fit below its cap; 0 or less when none does.
int GetRemainPossess(const ItemData& item);
/// "after / cap", the count red when it reaches the cap exactly.
std::string GetPossessText(const ItemData& item, int purchaseNum);
/// A count stepped past either end of 1..most comes round to the other, as the quantity pickers do.
inline int WrapCount(int value, int most) {
    return value > most ? 1 : value < 1 ? most : value;
}

} // namespace ShopUtility

/// The rules of the exchange.
namespace PointShopUtility {

ENUM(Filter, All, Sale, Unit, OrderUnit, EquipMaterial, Item, Strength, Others, Max);
/// One bit for each `Filter`.
ENUM(FilterAttr, All = 1, Sale = 2, Unit = 4, OrderUnit = 8, EquipMaterial = 16, Item = 32, Strength = 64,
     Others = 128);

/// The most one exchange buys, and the stock shown for an unlimited product.
inline constexpr int MAX_SELECT_NUM = 99;

std::string GetFilterTab(int filter);
inline int ConvAttr(int filter) {
    return 1 << filter;
}
inline bool IsFilterAttr(int attr, int comp) {
    return (attr & comp) > 0;
}
/// The bits set besides All.
int GetFilterNum(int attr);
/// Gives every product its filter bits and answers their union.
int SetExchangeFilterCategory(std::vector<Shop::ExchangeShopItem>& products);
int GetUnitFilter(const MasterUnitInfo* unit);

int GetStore(const Shop::ExchangeShopItem& item);
/// How many exchanges the player's price items pay for, at most 99.
int GetMaxPurchase(const Shop::ExchangeShopItem& item);
int GetRemainPossess(const Shop::ExchangeShopItem& item);
/// The most the player may exchange now: stock, price and room below the cap.
int CalculateExchangeNum(const Shop::ExchangeShopItem& item);
bool IsExchangeItem(const Shop::ExchangeShopItem& item);
/// Stock and price alone.
int CalculatePurchaseItem(const Shop::ExchangeShopItem& item);
bool IsPurchaseItem(const Shop::ExchangeShopItem& item);

/// The stock left after that many, red once it is gone.
std::string GetStoreText(const Shop::ShopItem& item, int purchaseNum);
std::string GetItemNameText(const ItemData& item, int purchaseNum);
std::string GetPurchaseItemNameText(const ItemData& item, int purchaseNum);
std::string GetPurchasedItemNameText(const ItemData& item, int purchaseNum);

} // namespace PointShopUtility

} // namespace drevan
