#include "invasion/server/invasion_request.h"

#include "invasion/model/invasion_info.h"
#include "shell/shared_objects.h"

namespace drevan {

SCHEMA(InvasionRequest, FIELDS(invasionId));

InvasionRequest::InvasionRequest() : invasionId(SharedObjects::IsExist() ? Invasion().invasionId : 0) {}

} // namespace drevan
