/*
 * Lists the fields of the weapon and body part mapping documents, from the innermost records
 * outwards.
 */
#include "units/master/model_mappings.h"

namespace drevan {

SCHEMA(WeaponTransformInfo, FIELDS(weaponTransform, charaTransform));
SCHEMA(WeaponMappingInfo, FIELDS(list));
SCHEMA(WeaponMappingAsset, FIELDS(weaponMappings));
SCHEMA(BodyPartMappingInfo, FIELDS(id, transformName));
SCHEMA(BodyPartMappingAsset, FIELDS(bodyPartMappings));

} // namespace drevan
