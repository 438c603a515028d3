/*
 * Names the schema fields of the developer party and its places.
 */
#include "units/party/debug_party_param.h"

namespace drevan {

SCHEMA(DebugPartyUnit, FIELDS(unitID, unitLevel, equipLevel, equipResonance, firstAbility, secondAbility));
SCHEMA(DebugPartyParam, FIELDS(partyInfo));

} // namespace drevan
