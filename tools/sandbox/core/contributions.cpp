/*
 * Builds a starting account by running the registered steps of its kind.
 */
#include "sandbox/core/contributions.h"

#include <algorithm>

namespace drevan::sandbox {
namespace {

void Prepare(Account& account, std::string_view name) {
    const auto& kinds = AccountKind::All();
    const auto kind = std::ranges::find(kinds, name, &AccountKind::name);
    Require(kind != kinds.end(), Malformed, "there is no kind of account called " + std::string(name));

    // The base runs whole, its shares included, before this kind's own `prepare`, which can build
    // on what it set. For B based on A the order is A, A's shares, B, B's shares.
    if (!(*kind)->base.empty()) {
        Prepare(account, (*kind)->base);
    }
    (*kind)->prepare(account);
    for (const AccountShare* share : AccountShare::All()) {
        if (share->kind == name) {
            share->prepare(account);
        }
    }
}

} // namespace

Account& PrepareAccount(World& world, std::string_view kind) {
    Account& account = world.AddAccount();
    Prepare(account, kind);
    return account;
}

} // namespace drevan::sandbox
