#pragma once

#include "sandbox/core/host.h"
#include "sandbox/server/exchange.h"

namespace drevan::sandbox {

/// Runs a developer command when the host serves them, and answers 404 without touching anything when it does not.
Outgoing CallDebugCommand(Host& host, const Incoming& request);

} // namespace drevan::sandbox
