#pragma once

#include "pack/cast/rig.h"
#include "pack/cast/roster.h"
#include "pack/cast/shape_kit.h"

namespace drevan::pack {

/// Packs the member's figure with its springs.
void PackFigure(Job& job, const CastMember& member, const ShapeKit& kit, const Rig& rig);

/// Packs the member's weapon, made of `shape`, on bones that the game glues to the figure's.
void PackWeapon(Job& job, const CastMember& member, Facets shape, const Rig& rig);

/// Packs the one weapon mapping, which all weapons share because all have the same bones.
void PackWeaponMappings(Job& job, const Rig& rig);

} // namespace drevan::pack
