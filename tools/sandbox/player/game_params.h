#pragma once

#include "sandbox/core/world.h"

// The limits and rates that the client is told, for the routes that must keep to them.
namespace drevan::sandbox {

/// "mix", "player", "shop" and "friend".
const Json& GameParams(World& world);
/// How many of a material one research takes, by its type and rarity.
const Json& LaboratoryNeeds(World& world);

} // namespace drevan::sandbox
