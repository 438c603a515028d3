#pragma once

#include "sandbox/core/host.h"
#include "sandbox/server/exchange.h"

namespace drevan::sandbox {

/// Runs the route of a posted form and answers in the wire format. `patch` is merged into the answer.
Outgoing CallEndpoint(Host& host, const Incoming& request, const Json& patch = Json::object());

/// Answers with a result code and runs nothing.
Outgoing RefuseEndpoint(Host& host, int code, const std::string& message);

} // namespace drevan::sandbox
