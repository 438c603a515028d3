/*
 * Gives a transit row its empty state and finds the row of a mode by a linear search on `from`.
 */
#include "ui/pages/transit_mode_data.h"

#include "ui/pages/transit_mode.h"

#include <algorithm>

namespace drevan {

TransitModeData::TransitModeParamData::TransitModeParamData()
    : from(transit::Transit_None), to(transit::Transit_None) {}

SCHEMA(TransitModeData::TransitModeParamData, FIELDS(from, to, marqueeId));
SCHEMA(TransitModeData, FIELDS(transitModeDataList));

const TransitModeData::TransitModeParamData* TransitModeData::GetTransitModeData(TransitMode transitMode) const {
    // The result points into the list itself, so it holds only until the list changes.
    const auto row = std::ranges::find(transitModeDataList, transitMode, &TransitModeParamData::from);
    return row == transitModeDataList.end() ? nullptr : &*row;
}

} // namespace drevan
