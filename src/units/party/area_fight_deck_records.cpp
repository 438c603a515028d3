/*
 * Names the schema fields of the nested records: a deck holds legions, a legion holds supporters.
 */
#include "units/party/area_fight_deck_records.h"

namespace drevan {

SCHEMA(ServerAreaFightPartySupporterUnitsData, FIELDS(unitNo, positionId));
SCHEMA(ServerAreaFightPartyUnitsData, FIELDS(unitNo, positionId, supportUnits));
SCHEMA(ServerAreaFightPartyData, FIELDS(deckNo, units));

} // namespace drevan
