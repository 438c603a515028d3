/*
 * Loads the shops' settings from the shared document and turns the listed category order into sort
 * numbers.
 */
#include "gacha/shop/shop_asset_data.h"

namespace drevan {
namespace {

const MasterTablesPart::Registered<ShopAssets> registered;

} // namespace

SCHEMA(PointShopAssetData::CategorySort, FIELDS(m_Category, m_SortId));
SCHEMA(PointShopAssetData, FIELDS(m_CategorySort, m_DescriptionId));
SCHEMA(ItemShopAssetData, FIELDS(m_IsActive));
SCHEMA(ShopAssets::Document, FIELDS(m_PointShopAsset, m_ItemShopAsset));

Routine ShopAssets::LoadDocuments() {
    return LoadDocument("playerParam", "playerParam", _document);
}

std::map<ItemKind, int> PointShopAssetData::CreateSortIndex() const {
    std::map<ItemKind, int> numbers;
    int maxSort = 0;
    for (const CategorySort& entry : m_CategorySort) {
        // Emplace keeps the first entry of a kind, so neither a duplicate nor the loop below
        // replaces a listed number. With a highest number of 30, an unlisted kind of value 2 gets
        // 33.
        numbers.emplace(entry.m_Category, entry.m_SortId);
        maxSort = std::max(maxSort, entry.m_SortId);
    }
    for (const ItemKind kind : EnumValues<ItemKind>()) {
        numbers.emplace(kind, int(kind) + maxSort + 1);
    }
    return numbers;
}

} // namespace drevan
