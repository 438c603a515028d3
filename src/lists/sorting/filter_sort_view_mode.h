#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// The list whose filter and sort the filter and sort dialog changes.
ENUM(FilterSortViewMode, UnitBuildup = 1, UnitBuildupSelect, UnitSell, OrderSell, UnitCatalog, OrderCatalog, PartyEdit,
     UnitPictureBook, OrderPictureBook, ItemCatalog, SelectOrder, OrderUnitBuildup, LaboItems, PartyLeaderEdit,
     PartySupportEdit, PracticeMatchFriend);

} // namespace drevan
