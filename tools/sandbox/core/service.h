#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sandbox/core/json.h"

namespace drevan::sandbox {

/// How the service as a whole stands. Control commands change it, and it survives a restart.
struct ServiceState {
    /// Seconds by which the server's clock is ahead of the machine's.
    std::int64_t clockOffset = 0;
    int assetVersion = 1;
    int masterVersion = 1;
    /// The message shown while the service is closed.
    std::optional<std::string> maintenance;
    std::string minimumVersion = "0";
    /// Whom control commands mean: the account last prepared or logged in.
    std::int64_t currentAccount = 0;
};
STORED(ServiceState, clockOffset, assetVersion, masterVersion, maintenance, minimumVersion, currentAccount);

} // namespace drevan::sandbox
