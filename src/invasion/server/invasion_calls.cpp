/*
 * Lists the fields of the event-wide calls and builds their requests. The empty first braces in
 * each request build its base, which for login and join fills in the event's id.
 */
#include "invasion/server/invasion_calls.h"

#include "engine/core/json.h"
#include "invasion/cinematics/activity.h"

namespace drevan {

SCHEMA(Request_invasion_login, FIELDS(requestUtcTime));
SCHEMA(InvasionResponse, FIELDS(invasionInfo));
SCHEMA(Response_invasion_login, FIELDS(activity, popupInformations));
SCHEMA(Request_invasion_join, FIELDS(forceType));
// Adds no field to those of its base.
SCHEMA(Response_invasion_join);
SCHEMA(Response_invasion_prejoin, FIELDS(user));
SCHEMA(Response_invasion_tutorial_getfinish, FIELDS(descriptionIds));
SCHEMA(Request_invasion_tutorial_finish, FIELDS(descriptionIdsJson));

Request_invasion_login QvApi::Create_login_invasion() {
    return {{}, IPV::Activity::GetActivityStamp()};
}

Request_invasion_join QvApi::Create_join_invasion(InvasionSide side) {
    return {{}, int(side)};
}

// The ids travel packed in one JSON string field, not as a list field.
Request_invasion_tutorial_finish QvApi::Create_invasion_tutorial_finish(const std::vector<int>& descriptionIds) {
    return {{}, ToJson(descriptionIds)};
}

} // namespace drevan
