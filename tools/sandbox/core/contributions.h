#pragma once

#include <string_view>

#include "sandbox/core/call.h"
#include "sandbox/core/registered.h"

namespace drevan::sandbox {

/// A feature's share of an answer that several features fill. It overwrites the empty values that stand there.
template <class Tag, class Source>
struct Contribution : Registered<Contribution<Tag, Source>> {
    using Handler = void (*)(Source&, Json&);

    explicit Contribution(Handler handler) : Registered<Contribution>(this), handler(handler) {}

    static Json AddAll(Source& source, Json answer) {
        for (const Contribution* contribution : Contribution::All()) {
            contribution->handler(source, answer);
        }
        return answer;
    }

    Handler handler;
};

/// Members of the answer to "login/startup".
using StartupShare = Contribution<struct StartupTag, Call>;
/// Members of the answer to "player/getdata", and of all others that carry the whole player data.
using PlayerDataShare = Contribution<struct PlayerDataTag, Account>;
/// Members of the `updateNotice` that goes with every success of a signed-in player, made after the route has run.
using NoticeShare = Contribution<struct NoticeTag, Account>;

/// A kind of account that tests can start from: everything of the kind `base`, then `prepare`, then its shares.
struct AccountKind : Registered<AccountKind> {
    using Handler = void (*)(Account&);

    AccountKind(std::string_view name, std::string_view base, Handler prepare)
        : Registered(this), name(name), base(base), prepare(prepare) {}

    std::string_view name;
    std::string_view base;
    Handler prepare;
};

/// What a feature adds to a kind of account that is declared elsewhere. Sign-up makes the kind "new".
struct AccountShare : Registered<AccountShare> {
    AccountShare(std::string_view kind, AccountKind::Handler prepare)
        : Registered(this), kind(kind), prepare(prepare) {}

    std::string_view kind;
    AccountKind::Handler prepare;
};

/// Makes an account of that kind. It has no way to log in until `IssueUuid` gives it one.
Account& PrepareAccount(World& world, std::string_view kind);

} // namespace drevan::sandbox
