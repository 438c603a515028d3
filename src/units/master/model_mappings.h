#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// A bone of a weapon, and the bone of the character that it follows.
struct WeaponTransformInfo {
    std::string weaponTransform;
    std::string charaTransform;
    RECORD(WeaponTransformInfo);
};

/// One way of holding a weapon.
struct WeaponMappingInfo {
    std::vector<WeaponTransformInfo> list;
    RECORD(WeaponMappingInfo);
};

/// The document "WeaponMappings". A mapping's id is its index.
struct WeaponMappingAsset {
    std::vector<WeaponMappingInfo> weaponMappings;
    RECORD(WeaponMappingAsset);
};

/// The bone that a body part of an enemy is bound to.
struct BodyPartMappingInfo {
    int id = 0;
    std::string transformName;
    RECORD(BodyPartMappingInfo);
};

/// The document "BodyPartMappings".
struct BodyPartMappingAsset {
    std::vector<BodyPartMappingInfo> bodyPartMappings;
    RECORD(BodyPartMappingAsset);
};

} // namespace drevan
