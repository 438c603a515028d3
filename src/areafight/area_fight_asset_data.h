#pragma once

#include "areafight/rules/managed_chara.h"
#include "engine/core/schema.h"

namespace drevan {

/// The tuning of the area fight that can change without a new client.
struct AreaFightAssetData {
    /// How legions look for opponents.
    AreaFight::AIParam m_AIParam;
    // TODO(areafight): m_BuffData (AreaFightMenuBuffData), the menu's texts, with its values in
    // content/data/playerParam.json.

    const AreaFight::AIParam& AIParam() const { return m_AIParam; }
    RECORD(AreaFightAssetData);
};

} // namespace drevan
