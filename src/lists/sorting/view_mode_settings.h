#pragma once

#include "data/save/save_data.h"
#include "lists/sorting/filter_sort_view_mode.h"
#include "shell/list_filters.h"
#include "units/enums/unit_sort_type.h"

#include <optional>

namespace drevan {

/// Where a list of the filter and sort dialog keeps its settings, and what the dialog offers for it.
struct ViewModeSettings {
    int ListFilters::* filterStore;
    /// The filter that selects everything.
    int allFilter;
    /// None for the item lists, which are not sorted.
    std::optional<SortedList> sortSlot;
    /// A bit for each sort key offered.
    uint32_t sortKeys;
    /// Item lists have no type group.
    bool isItemView;

    bool IsOffered(UnitSortType key) const { return int(key) >= 0 && int(key) < 32 && (sortKeys >> int(key)) & 1; }

    /// Those of the mode, or null for a number that names none.
    static const ViewModeSettings* Of(FilterSortViewMode mode);
    /// The list's filter as stored, with a negative one read as the all value; 0 for an unknown mode.
    static int StoredFilter(FilterSortViewMode mode);
};

} // namespace drevan
