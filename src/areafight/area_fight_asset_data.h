#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// The tuning of the area fight that can change without a new client.
struct AreaFightAssetData {
    // TODO(areafight): m_AIParam (AIParam) and m_BuffData (AreaFightMenuBuffData), with their values in
    // content/data/playerParam.json.
    RECORD(AreaFightAssetData);
};

} // namespace drevan
