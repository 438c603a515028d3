#pragma once

#include "sandbox/core/account.h"
#include "sandbox/core/world.h"

// What has happened on the invasion's map that a player has not been told of: the log that the invasion's answers
// carry, for the client to replay.
namespace drevan::sandbox {

/// The entries newer than `since`, oldest first, in the asking client's language.
Json ActivityLog(const World& world, const Account& account, int since);

} // namespace drevan::sandbox
