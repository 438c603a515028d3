#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// From which resonance, in whole percent, each attack of a combo uses its enhanced motion.
struct WeaponAssetData {
    std::vector<int> m_OverrideAttackMotionValues = {20, 60, 100};

    bool IsOverrideAttackMotion(int atkIndex, int resonance) const;
    const std::vector<int>& GetOverrideAttackMotionResonance() const { return m_OverrideAttackMotionValues; }
    RECORD(WeaponAssetData);
};

} // namespace drevan
