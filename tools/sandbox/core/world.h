#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/account.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/tables.h"

namespace drevan::sandbox {

struct Host;

/// One request's view of the server, inside one transaction: unless it is committed, nothing has happened.
class World {
public:
    /// The expiry time that the client shows as "permanent".
    static constexpr int kForever = 2145884399;

    World(Host& host, std::string_view language);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    void Commit();

    /// Seconds since the Unix epoch; the same throughout a request.
    int now() const { return _now; }
    /// Days since the epoch. The game's day turns at 00:00 in UTC+9.
    int today() const;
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

    Host& _host;
    std::lock_guard<std::mutex> _turn;
    std::string _language;
    Documents _shared;
    std::map<std::int64_t, Documents> _players;
    int _now = 0;
};

} // namespace drevan::sandbox
