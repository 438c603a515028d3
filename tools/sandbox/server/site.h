#pragma once

#include <string>
#include <string_view>

#include "sandbox/core/host.h"
#include "sandbox/server/exchange.h"

namespace drevan::sandbox {

/// How faults and the log call a request: its path without the platform, such as "assets/table" or "info/view/news".
std::string RequestName(const Incoming& request);

/// Answers a GET with an archive, a picture or a web page.
Outgoing ServeSite(Host& host, const Incoming& request);

} // namespace drevan::sandbox
