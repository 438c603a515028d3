/*
 * Compares resonance with a threshold per attack: by default attack 1 is enhanced from 60, and
 * attack 3, past the list, never is.
 */
#include "data/master/weapon_asset_data.h"

namespace drevan {

SCHEMA(WeaponAssetData, FIELDS(m_OverrideAttackMotionValues));

bool WeaponAssetData::IsOverrideAttackMotion(int atkIndex, int resonance) const {
    return atkIndex >= 0 && atkIndex < std::ssize(m_OverrideAttackMotionValues) &&
           resonance >= m_OverrideAttackMotionValues[atkIndex];
}

} // namespace drevan
