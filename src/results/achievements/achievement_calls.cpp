/*
 * Lists the fields of the achievement messages. The list request and the receive-all request have
 * no entry, being plain aliases of the base request.
 */
#include "results/achievements/achievement_calls.h"

namespace drevan {

SCHEMA(AchievementData, FIELDS(id, progress, border, priority, status, releaseUtcTime, expireUtcTime));
SCHEMA(Response_player_achieve_list, FIELDS(achieve));
SCHEMA(Request_player_achieve_receive, FIELDS(achieveId, category));
SCHEMA(Response_player_achieve_receive,
       FIELDS(subject, body, clearedAchieveCount, achieve, jewel, coin, friendPoint, items, units));
SCHEMA(Response_player_achieve_receiveall, FIELDS(body, achieveCount, achieve, jewel, coin, friendPoint, units));

} // namespace drevan
