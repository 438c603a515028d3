#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "sandbox/core/store.h"
#include "sandbox/core/tables.h"

namespace drevan::sandbox {

/// What outlives a request. Requests take turns at it: a `World` holds the mutex.
struct Host {
    Host(const std::filesystem::path& database, const std::filesystem::path& content)
        : content(content), store(database), tables(content / "tables") {}

    const std::filesystem::path content;
    /// This server's address, ending in "/".
    std::string url;
    /// Whether the developers' commands are served: only when the sandbox is started so.
    bool debugCommands = false;
    std::mutex mutex;
    Store store;
    Tables tables;
};

} // namespace drevan::sandbox
