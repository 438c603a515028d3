#pragma once

#include "data/master/base_info.h"
#include "units/enums/item_kind.h"

namespace drevan {

/// One drop or reward slot of a master record, and which box each kind of item falls in.
struct DropItemInfo : BaseInfo {
    static constexpr std::array<std::string_view, 4> ModelNames = {"s00101", "s00201", "s00301", "s00401"};

    /// Throws: a slot is read by its number.
    void LoadRecord(const TableRow& row) override;
    void LoadRecord(const TableRow& row, int index);
    /// Slots 1, 2 ... for as long as the row has their column with that ending.
    static std::vector<DropItemInfo> LoadSlots(const TableRow& row, std::string_view ending);

    bool IsDrop() const { return prob >= 1 && count > 0; }
    std::string ToString() const;

    // Empty for a kind that has no box.
    static std::string GetDropItemModel(ItemKind category);
    static std::string GetDropItemEffect(ItemKind category);
    static bool IsEnableDrop(ItemKind category) { return !GetDropItemModel(category).empty(); }
    /// Each model with the first kind that uses it.
    static OrderedMap<std::string, ItemKind> GetDropItemModelId();

    int prob = 0;
    int category = 0;
    int content = 0;
    int count = 0;
    RECORD(DropItemInfo, BaseInfo);
};

} // namespace drevan
