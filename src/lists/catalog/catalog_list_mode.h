#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// The tab of the unit list of the party area.
ENUM(CatalogListMode, UnitCatalog, OrderCatalog, BuildupItemCatalog, ItemCatalog);

/// The tab of the picture book.
ENUM(PictureBookMode, None, Unit, Order, Max);

} // namespace drevan
