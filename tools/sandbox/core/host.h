#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "sandbox/core/store.h"
#include "sandbox/core/tables.h"

namespace drevan::sandbox {

/// Everyone's records of some types, parsed, for the requests that rank or match players: loaded whole the first
/// time a type is asked for, and kept up to date by the commits that follow, so that such a request neither reads nor
/// parses every player's record again. Requests that read side by side may load a type at once: the first to finish
/// keeps it, and what a request was handed lasts until the next commit.
class RecordCache {
public:
    using Records = std::map<std::int64_t, std::any>;

    /// Null until the type has been loaded.
    const Records* Find(std::string_view name) const {
        const std::lock_guard lock(_mutex);
        const auto found = _types.find(name);
        return found == _types.end() ? nullptr : &found->second;
    }
    const Records& Load(std::string_view name, Records records) {
        const std::lock_guard lock(_mutex);
        return _types.try_emplace(std::string(name), std::move(records)).first->second;
    }
    /// A committed record; nothing for a type not loaded. Only a request that writes commits, and it runs alone.
    void Update(std::string_view name, std::int64_t owner, const std::any& value) {
        const std::lock_guard lock(_mutex);
        if (const auto found = _types.find(name); found != _types.end()) {
            found->second.insert_or_assign(owner, value);
        }
    }

private:
    mutable std::mutex _mutex;
    std::map<std::string, Records, std::less<>> _types;
};

/// The records last parsed from their stored texts, by type and owner. A request opens a dozen records or so, its
/// player's and the service's, which the requests before it mostly left as they were, and parsing them again took
/// about half a millisecond of each. A record is handed out only for the very text that it was parsed from, and as a
/// copy, so that what a request changes stays its own until it commits, which writes a new text.
class ParsedRecords {
public:
    std::optional<std::any> Find(std::string_view name, std::int64_t owner, std::string_view text) const {
        const std::lock_guard lock(_mutex);
        const auto type = _types.find(name);
        if (type == _types.end()) {
            return std::nullopt;
        }
        const auto found = type->second.find(owner);
        return found != type->second.end() && found->second.text == text ? std::make_optional(found->second.value)
                                                                         : std::nullopt;
    }

    void Keep(std::string_view name, std::int64_t owner, std::string_view text, const std::any& value) {
        const std::lock_guard lock(_mutex);
        // Bounded, for a sandbox that serves many players: past it, they are parsed anew as they come.
        if (++_kept > kMostKept) {
            _types.clear();
            _kept = 1;
        }
        auto type = _types.find(name);
        if (type == _types.end()) {
            type = _types.emplace(std::string(name), Owners()).first;
        }
        type->second.insert_or_assign(owner, Parsed{std::string(text), value});
    }

private:
    static constexpr std::size_t kMostKept = 4096;
    struct Parsed {
        std::string text;
        std::any value;
    };
    using Owners = std::map<std::int64_t, Parsed>;

    mutable std::mutex _mutex;
    std::map<std::string, Owners, std::less<>> _types;
    std::size_t _kept = 0;
};

/// Connections of their own for the requests that read side by side: one is lent to each while it runs.
class ReadingStores {
public:
    explicit ReadingStores(std::filesystem::path file) : _file(std::move(file)) {}

    struct Return {
        ReadingStores* stores;
        void operator()(Store* store) const { stores->GiveBack(store); }
    };
    using Lease = std::unique_ptr<Store, Return>;

    Lease Lend() {
        std::unique_ptr<Store> store;
        {
            const std::lock_guard lock(_mutex);
            if (!_idle.empty()) {
                store = std::move(_idle.back());
                _idle.pop_back();
            }
        }
        if (!store) {
            store = std::make_unique<Store>(_file, Store::Mode::Reads);
        }
        return Lease(store.release(), Return{this});
    }

private:
    void GiveBack(Store* store) {
        const std::lock_guard lock(_mutex);
        _idle.emplace_back(store);
    }

    std::filesystem::path _file;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Store>> _idle;
};

/// What outlives a request. A `World` holds the turn: a request that writes holds it alone, and those that only read
/// share it, each on a connection of its own.
struct Host {
    Host(const std::filesystem::path& database, const std::filesystem::path& content)
        : content(content), store(database), readers(database), tables(content / "tables") {}

    const std::filesystem::path content;
    /// This server's address, ending in "/".
    std::string url;
    /// Whether the developers' commands are served: only when the sandbox is started so.
    bool debugCommands = false;
    /// Whether `POST /control` is served: only when the sandbox is started for tests and journeys.
    bool control = false;
    /// Held by a writer while it waits for its turn, and passed through by a reader before it takes its own, so that
    /// readers that keep coming cannot keep a writer waiting.
    std::mutex gate;
    std::shared_mutex turn;
    /// The connection that writes.
    Store store;
    ReadingStores readers;
    RecordCache records;
    ParsedRecords parsed;
    Tables tables;

    /// What a route keeps from one request for the ones after it: one of each type, made on first use. Requests run
    /// side by side, so the type guards itself.
    template <class T>
    T& Kept() {
        const std::lock_guard lock(_keptMutex);
        std::shared_ptr<void>& kept = _kept[std::type_index(typeid(T))];
        if (!kept) {
            kept = std::make_shared<T>();
        }
        return *static_cast<T*>(kept.get());
    }

private:
    std::mutex _keptMutex;
    std::map<std::type_index, std::shared_ptr<void>> _kept;
};

} // namespace drevan::sandbox
