#pragma once

#include "shell/list_filters.h"

namespace drevan {

/// What each list shows. A part of the hub: see `FiltersHub()`.
struct FiltersHubPart {
    ListFilters filters;
};

/// The hub as `FiltersHubPart`: include this header alone where a file needs no more of the hub.
FiltersHubPart& FiltersHub();

} // namespace drevan
