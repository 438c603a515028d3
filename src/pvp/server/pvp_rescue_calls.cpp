/*
 * Lists the fields of the rescue and escape records for the wire. The one request type needs a
 * single SCHEMA for all seven calls, and the escape answers add their medals to the fields listed
 * for PvpEscapeResponse.
 */
#include "pvp/server/pvp_rescue_calls.h"

namespace drevan {

SCHEMA(PvpRescueRequest, FIELDS(pvpId));
SCHEMA(Response_pvp_rescue_getlist::WreckedUser, FIELDS(userId, name, rank, pvpRate, jailedNum, rescueRequestNum,
                                                        rescueRequestId, rescueRequestExpireUtcTime, leaderUnit));
SCHEMA(Response_pvp_rescue_getlist, FIELDS(pvpId, users));
SCHEMA(Response_pvp_rescue_request, FIELDS(pvpId, player));
SCHEMA(Response_pvp_rescue_cancel, FIELDS(pvpId, player));
SCHEMA(Response_pvp_rescue_history, FIELDS(pvpId, subject, body));
SCHEMA(PvpEscapeResponse, FIELDS(player, nextReachedReward));
SCHEMA(Response_pvp_escape_revive, FIELDS(pvpId, gainPvPMedal));
SCHEMA(Response_pvp_escape_special, FIELDS(pvpId, gainPvPMedal));
SCHEMA(Response_pvp_escape_retire, FIELDS(losePvPMedal));

} // namespace drevan
