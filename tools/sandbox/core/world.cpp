/*
 * Runs one request as a transaction: the constructor takes the turn and begins, the lookups hand
 * out parsed records that the request may change, and `Commit` saves them. Opened accounts stay in
 * `_players`, so a second lookup gives the same object. Without a `Commit`, the destructor's
 * rollback drops the changes.
 */
#include "sandbox/core/world.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "sandbox/core/chance.h"
#include "sandbox/core/host.h"
#include "sandbox/core/service.h"

namespace drevan::sandbox {
namespace {

constexpr std::int64_t kNobody = 0;
constexpr std::string_view kAccountDocument = StoredName(static_cast<const Account*>(nullptr));

// The kind keeps equal keys of different uses apart. Setting, finding and removing must all build
// the name here, or they would miss each other.
std::string StoredKey(std::string_view kind, std::string_view key) {
    return fmt::format("{}:{}", kind, Digest(key));
}

/// A writer waits at the gate for the readers in the turn to finish; a reader only passes the gate, so that it queues
/// behind a waiting writer rather than beside the readers before it.
std::variant<std::unique_lock<std::shared_mutex>, std::shared_lock<std::shared_mutex>> TakeTurn(Host& host, Turn turn) {
    if (turn == Turn::Shared) {
        host.gate.lock();
        host.gate.unlock();
        return std::shared_lock(host.turn);
    }
    const std::lock_guard first(host.gate);
    return std::unique_lock(host.turn);
}

} // namespace

// The members are set up in this order: the turn is held before a reading connection is borrowed,
// and, as destruction runs backwards, given up only after the connection is returned.
World::World(Host& host, std::string_view language, Turn turn)
    : _host(host),
      _turn(TakeTurn(host, turn)),
      _reading(turn == Turn::Shared ? host.readers.Lend() : ReadingStores::Lease(nullptr, {&host.readers})),
      _store(_reading ? *_reading : host.store),
      _noDraws(turn == Turn::Shared ? std::make_optional<SeededDrawsRefused>() : std::nullopt),
      _language(language == "ja" ? "ja" : "en"),
      _shared(_store, kNobody, nullptr, &host.parsed) {
    const std::int64_t time = std::time(nullptr) + Shared<ServiceState>().clockOffset;
    // Clamped while still 64 bits wide, so that a large offset cannot overflow the `int`.
    _now = static_cast<int>(std::clamp<std::int64_t>(time, 1, kForever));
    _store.Begin();
}

World::~World() {
    _store.RollBack();
}

void World::Commit() {
    _shared.Save();
    for (auto& [id, documents] : _players) {
        documents.Save();
    }
    _store.Commit();
    // The cache shared by all requests is updated only once the store has committed: if saving or
    // committing throws, it still matches what is stored.
    for (auto& [id, documents] : _players) {
        documents.ForEachWritten(
            [&](std::string_view name, const std::any& value) { _host.records.Update(name, id, value); });
    }
}

int World::today() const {
    // The shift moves midnight to 15:00 UTC: at 54,000 seconds, (54,000 + 32,400) / 86,400 gives
    // day 1.
    return (_now + 9 * 3600) / 86400;
}

std::pair<int, int> World::PeriodOf(int days) const {
    constexpr int kDay = 86'400, kZoneOffset = 9 * 3'600;
    // The division rounds down to a whole number of periods, so `days` must be positive. On day 10
    // with `days` 7, the period starts at day 7: 7 * 86,400 - 32,400 = 572,400, and ends at
    // 1,177,199.
    const int start = today() / days * days * kDay - kZoneOffset;
    return {start, start + days * kDay - 1};
}

void World::SetNow(int time) {
    // The difference is added to the offset already in force: with an offset of 50, going from
    // 1,000 to 1,600 makes it 650. Later requests see it only after a `Commit`.
    Shared<ServiceState>().clockOffset += time - _now;
    _now = time;
}

Tables& World::tables() const {
    return _host.tables;
}

Account& World::AddAccount() {
    std::int64_t id = 0;
    do {
        // The first draw gives the upper six digits, the second the lower: 123,456 and 789 make
        // 123456000789.
        id = Roll(100'000, 1'000'000) * std::int64_t{1'000'000};
        id += Roll(0, 1'000'000);
    } while (FindAccount(id));

    // The record is written before the account is opened, and the id noted in `_added` so that
    // `StoredRecords` can leave it out.
    _store.Write(id, kAccountDocument, "{}");
    _added.insert(id);
    Account& account = Open(id);
    account.id = id;
    account.createdUtcTime = account.loginUtcTime = _now;
    return account;
}

Account* World::FindAccount(std::int64_t id) {
    // An account opened here is answered first, since one just added is not in the record cache
    // until the commit.
    if (_players.contains(id)) {
        return &Open(id);
    }
    // Once every account is held parsed, that is where to look.
    const RecordCache::Records* accounts = _host.records.Find(kAccountDocument);
    const bool stored = accounts ? accounts->contains(id) : _store.Read(id, kAccountDocument).has_value();
    return stored ? &Open(id) : nullptr;
}

std::vector<std::int64_t> World::AccountIds() {
    return _store.Owners(kAccountDocument);
}

std::vector<std::pair<std::int64_t, std::string>> World::StoredRecords(std::string_view name) {
    auto records = _store.ReadAll(name);
    // Drops the records that belong to no player and those of accounts made here. The result fills
    // the cache that outlives this request, and a rollback would leave such accounts in it.
    std::erase_if(records,
                  [&](const auto& record) { return record.first == kNobody || _added.contains(record.first); });
    return records;
}

Account& World::Open(std::int64_t id) {
    // Creates the documents only at the first opening. Map entries do not move, so the pointer
    // given to the account holds for the whole request.
    Documents& documents = _players.try_emplace(id, _store, id, &_host.records, &_host.parsed).first->second;
    auto& account = documents.Get<Account>();
    account._world = this;
    account._documents = &documents;
    return account;
}

void World::SetKey(std::string_view kind, std::string_view key, const Account& account) {
    _store.SetKey(StoredKey(kind, key), account.id);
}

void World::RemoveKey(std::string_view kind, std::string_view key) {
    _store.RemoveKey(StoredKey(kind, key));
}

Account* World::FindByKey(std::string_view kind, std::string_view key) {
    const auto id = _store.FindKey(StoredKey(kind, key));
    // A key whose account is not stored gives null, just as an unknown key does.
    return id ? FindAccount(*id) : nullptr;
}

std::string World::Text(const std::string& key) const {
    const Json& texts = tables().Document("strings");
    // A null document contains nothing, so a missing string file ends in this exception too.
    if (!texts.contains(key)) {
        throw std::out_of_range("the string table has no " + key);
    }
    return texts.at(key).at(_language);
}

std::string World::Url(std::string_view path) const {
    return _host.url + std::string(path);
}

std::string World::PageUrl(std::string_view path) const {
    return fmt::format("{}?language={}", Url(path), _language);
}

} // namespace drevan::sandbox
