#pragma once

#include "sandbox/core/world.h"

namespace drevan::sandbox {

/// The account has logged in since its sign-up, so a sign-up again from its device makes another.
void ClaimSignedUpAccount(World& world, Account& account);

} // namespace drevan::sandbox
