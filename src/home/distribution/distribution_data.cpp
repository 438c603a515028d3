#include "home/distribution/distribution_data.h"

namespace drevan {

SCHEMA(DistributionDescription, FIELDS(m_TransitMode, m_Id));
SCHEMA(DistributionData, FIELDS(m_InfoDescriptionList));

} // namespace drevan
