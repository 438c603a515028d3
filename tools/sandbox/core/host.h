#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "sandbox/core/store.h"
#include "sandbox/core/tables.h"

namespace drevan::sandbox {

/// Everyone's records of some types, parsed, for the requests that rank or match players: loaded whole the first
/// time a type is asked for, and kept up to date by the commits that follow, so that such a request neither reads nor
/// parses every player's record again.
class RecordCache {
public:
    using Records = std::map<std::int64_t, std::any>;

    /// Null until the type has been loaded.
    const Records* Find(std::string_view name) const {
        const auto found = _types.find(name);
        return found == _types.end() ? nullptr : &found->second;
    }
    const Records& Load(std::string_view name, Records records) {
        return _types.insert_or_assign(std::string(name), std::move(records)).first->second;
    }
    /// A committed record; nothing for a type not loaded.
    void Update(std::string_view name, std::int64_t owner, const std::any& value) {
        if (const auto found = _types.find(name); found != _types.end()) {
            found->second.insert_or_assign(owner, value);
        }
    }

private:
    std::map<std::string, Records, std::less<>> _types;
};

/// What outlives a request. Requests take turns at it: a `World` holds the mutex.
struct Host {
    Host(const std::filesystem::path& database, const std::filesystem::path& content)
        : content(content), store(database), tables(content / "tables") {}

    const std::filesystem::path content;
    /// This server's address, ending in "/".
    std::string url;
    /// Whether the developers' commands are served: only when the sandbox is started so.
    bool debugCommands = false;
    /// Whether `POST /control` is served: only when the sandbox is started for tests and journeys.
    bool control = false;
    std::mutex mutex;
    Store store;
    RecordCache records;
    Tables tables;
};

} // namespace drevan::sandbox
