#pragma once

#include "engine/core/asset.h"
#include "engine/core/schema.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

/// The notice line that the header shows on each page.
struct TransitModeData : Asset {
    struct TransitModeParamData {
        /// Both `Transit_None`.
        TransitModeParamData();

        TransitMode from;
        /// `Transit_None` hides the notice.
        TransitMode to;
        /// A key of the string table.
        std::string marqueeId;

        RECORD(TransitModeParamData);
    };

    std::vector<TransitModeParamData> transitModeDataList;

    static constexpr std::string_view GetResourcesPath() { return "Transit/TransitModeData"; }
    /// The first row for the mode, or null.
    const TransitModeParamData* GetTransitModeData(TransitMode transitMode) const;
    std::vector<TransitModeParamData> Clone() const { return transitModeDataList; }

    RECORD(TransitModeData);
};

} // namespace drevan
