#pragma once

#include "engine/core/schema.h"
#include "units/enums/item_kind.h"
#include "units/master/master_tables_part.h"

#include <map>

namespace drevan {

/// The settings of the point shop.
struct PointShopAssetData {
    struct CategorySort {
        ItemKind m_Category = ItemKind::Invalid;
        int m_SortId = 0;
        RECORD(CategorySort);
    };

    std::vector<CategorySort> m_CategorySort;
    /// The guide that the shop's description button opens.
    int m_DescriptionId = 0;

    int DescriptionId() const { return m_DescriptionId; }
    /// A sort number for every kind: the listed ones as listed, and the rest after them.
    std::map<ItemKind, int> CreateSortIndex() const;
    RECORD(PointShopAssetData);
};

/// The switch of the item shop.
struct ItemShopAssetData {
    bool m_IsActive = false;
    RECORD(ItemShopAssetData);
};

/// The shops' members of the document "playerParam", read with the general master tables:
/// `MasterData().Part<ShopAssets>()`.
class ShopAssets : public MasterTablesPart {
public:
    struct Document {
        PointShopAssetData m_PointShopAsset;
        ItemShopAssetData m_ItemShopAsset;
        RECORD(Document);
    };

    Routine LoadDocuments() override;

    const PointShopAssetData& PointShopAssets() const { return _document->m_PointShopAsset; }
    bool IsOpenItemShop() const { return _document->m_ItemShopAsset.m_IsActive; }

private:
    std::shared_ptr<const Document> _document = std::make_shared<Document>();
};

} // namespace drevan
