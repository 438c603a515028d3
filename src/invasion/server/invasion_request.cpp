/*
 * Gives each new request the present event's id, or 0 while no hub exists.
 */
#include "invasion/server/invasion_request.h"

#include "invasion/model/invasion_info.h"
#include "shell/shared_objects_exists.h"

namespace drevan {

SCHEMA(InvasionRequest, FIELDS(invasionId));

InvasionRequest::InvasionRequest() : invasionId(HubExists() ? Invasion().invasionId : 0) {}

} // namespace drevan
