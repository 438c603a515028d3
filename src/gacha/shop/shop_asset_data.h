#pragma once

#include "engine/core/schema.h"
#include "units/enums/item_kind.h"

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

} // namespace drevan
