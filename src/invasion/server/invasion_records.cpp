/*
 * Lists the fields of the event's state, from the player's part and the schedules up to
 * InvResInvasion, which gathers them with the wards, dispatches, battles, quests, boosts and
 * tables.
 */
#include "invasion/server/invasion_records.h"

namespace drevan {

SCHEMA(InvResUser, FIELDS(userId, forceType, forceNumber, invasionId, invasionPoint, invasionPointRank, pvpTicket,
                          pvpTicketSpendUtcTime, pvpTicketMax));
SCHEMA(InvResInvSchedule, FIELDS(invasionId, status, invasionName, releaseUtcTime, expireUtcTime));
SCHEMA(InvResForceSetting, FIELDS(forceType, symbolBannerUrl, symbolVoiceFileName));
SCHEMA(InvResWarStatus, FIELDS(warStatusReleaseUtcTime, warStatusExpireUtcTime, invasionBonus, area, condition));
// Of the event lists here, pvp alone is a std::optional, so its absence can be told from an empty
// list.
SCHEMA(InvResInvasion, FIELDS(invasionSchedule, invasionPastSchedule, user, eventBannerUrl, status, joinLimit,
                              forceSetting, warStatus, events, orders, areaEffects, pvp, raid, areaFightQuests, quests,
                              itemEffects, exclusiveItemEffects, gameParams, statusEffect, reachRewardBadge));

} // namespace drevan
