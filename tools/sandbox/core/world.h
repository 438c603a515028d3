#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "sandbox/core/account.h"
#include "sandbox/core/chance.h"
#include "sandbox/core/host.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/tables.h"

namespace drevan::sandbox {

/// How a request takes its turn at the server.
enum class Turn {
    /// Alone: it may write.
    Alone,
    /// Beside others that only read, on a connection that only reads. Writing, or a draw from the seeded source, throws
    /// `WriteWhileReading`, and the request is then to be run again alone.
    Shared,
};

/// One request's view of the server, inside one transaction: unless it is committed, nothing has happened.
class World {
public:
    /// The expiry time that the client shows as "permanent".
    static constexpr int kForever = 2145884399;

    World(Host& host, std::string_view language, Turn turn = Turn::Alone);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    void Commit();

    /// Seconds since the Unix epoch; the same throughout a request.
    int now() const { return _now; }
    /// Days since the epoch. The game's day turns at 00:00 in UTC+9.
    int today() const;
    /// The first and last second of the stretch of so many game days, counted from the epoch, that the present falls
    /// in: a period that never closes, but turns over at the game's midnight.
    std::pair<int, int> PeriodOf(int days) const;
    void SetNow(int time);

    Tables& tables() const;
    /// A `STORED` record that belongs to no player.
    template <class T>
    T& Shared() {
        return _shared.Get<T>();
    }

    /// An empty account under a new 12-digit id. `PrepareAccount` makes one that can play.
    Account& AddAccount();
    Account* FindAccount(std::int64_t id);
    std::vector<std::int64_t> AccountIds();
    /// Every player's record of that type, as this request has it, by ascending id: for rankings and matchings, which
    /// would otherwise open every account. A player who has none is missing. The pointers last as long as the request.
    template <class T>
    std::vector<std::pair<std::int64_t, const T*>> Everyone();
    /// A player's record as this request has it, without opening their account: for a row of a list. None if they
    /// have none.
    template <class T>
    const T* Peek(std::int64_t id);

    /// Makes an account findable by a secret or an outside name, such as a transfer code. Only its hash is kept.
    void SetKey(std::string_view kind, std::string_view key, const Account& account);
    void RemoveKey(std::string_view kind, std::string_view key);
    Account* FindByKey(std::string_view kind, std::string_view key);

    /// The asking client's: "en" or "ja".
    const std::string& language() const { return _language; }
    /// An entry of the string table in that language.
    std::string Text(const std::string& key) const;
    /// The address of a file that the content marks with `serve=`, given with its extension.
    std::string Url(std::string_view path) const;
    /// The address of a web page in the client's language.
    std::string PageUrl(std::string_view path) const;

    Host& host() const { return _host; }

private:
    Account& Open(std::int64_t id);
    /// The committed records of that name.
    std::vector<std::pair<std::int64_t, std::string>> StoredRecords(std::string_view name);
    template <class T>
    const RecordCache::Records& Cached();

    Host& _host;
    std::variant<std::unique_lock<std::shared_mutex>, std::shared_lock<std::shared_mutex>> _turn;
    /// A reader's own connection; none for a request alone, which writes through the host's.
    ReadingStores::Lease _reading;
    Store& _store;
    /// A reader draws nothing from the seeded source: it is run again alone for that.
    std::optional<SeededDrawsRefused> _noDraws;
    std::string _language;
    Documents _shared;
    std::map<std::int64_t, Documents> _players;
    /// The accounts that this request made, which are in the store before it commits.
    std::set<std::int64_t> _added;
    int _now = 0;
};

template <class T>
const RecordCache::Records& World::Cached() {
    constexpr std::string_view name = StoredName(static_cast<const T*>(nullptr));
    if (const RecordCache::Records* records = _host.records.Find(name)) {
        return *records;
    }
    RecordCache::Records records;
    for (const auto& [id, text] : StoredRecords(name)) {
        records.emplace(id, Json::parse(text).template get<T>());
    }
    return _host.records.Load(name, std::move(records));
}

template <class T>
std::vector<std::pair<std::int64_t, const T*>> World::Everyone() {
    const RecordCache::Records& cached = Cached<T>();
    std::vector<std::pair<std::int64_t, const T*>> records;
    for (const auto& [id, value] : cached) {
        const auto open = _players.find(id);
        const T* changed = open == _players.end() ? nullptr : open->second.template Find<T>();
        records.emplace_back(id, changed ? changed : &std::any_cast<const T&>(value));
    }
    for (const auto& [id, documents] : _players) {
        const T* record = documents.template Find<T>();
        if (record && !cached.contains(id)) {
            records.emplace_back(id, record);
        }
    }
    std::ranges::sort(records, {}, [](const auto& record) { return record.first; });
    return records;
}

template <class T>
const T* World::Peek(std::int64_t id) {
    if (const auto open = _players.find(id); open != _players.end()) {
        if (const T* record = open->second.template Find<T>()) {
            return record;
        }
    }
    const RecordCache::Records& cached = Cached<T>();
    const auto found = cached.find(id);
    return found == cached.end() ? nullptr : &std::any_cast<const T&>(found->second);
}

} // namespace drevan::sandbox
