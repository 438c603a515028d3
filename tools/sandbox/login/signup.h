#pragma once

#include "sandbox/core/registered.h"
#include "sandbox/core/world.h"

namespace drevan::sandbox {

/// What a feature gives the account that a sign-up has just made, whatever kind of account the sign-ups make: what
/// a player new to the game has that a prepared account of the same kind need not.
struct SignUpShare : Registered<SignUpShare> {
    using Handler = void (*)(Account&);

    explicit SignUpShare(Handler prepare) : Registered(this), prepare(prepare) {}

    Handler prepare;
};

/// The account has logged in since its sign-up, so a sign-up again from its device makes another.
void ClaimSignedUpAccount(World& world, Account& account);

} // namespace drevan::sandbox
