#pragma once

#include "engine/core/schema.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

/// The guide that a page's information button opens.
struct DistributionDescription {
    TransitMode m_TransitMode{};
    int m_Id = 0;

    TransitMode GetTransitMode() const { return m_TransitMode; }
    int GetDescriptionId() const { return m_Id; }
    RECORD(DistributionDescription);
};

/// The settings that differ between distributions.
struct DistributionData {
    /// Each page at most once.
    std::vector<DistributionDescription> m_InfoDescriptionList;

    const std::vector<DistributionDescription>& GetInfoDescription() const { return m_InfoDescriptionList; }
    RECORD(DistributionData);
};

} // namespace drevan
