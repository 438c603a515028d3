#pragma once

#include "sandbox/core/account.h"

// The event's rankings and its rewards: by final place, for reaching points, and for the winning side. Their settings
// are the document content/invasion/rankings/sandbox_rankings.json.
namespace drevan::sandbox {

/// How many of the invented rivals have more points than that in the overall ranking.
int RivalsAhead(World& world, std::uint64_t points);
/// The rewards for points that the player has reached and not been paid.
int WaitingReachedRewards(const Account& account);

} // namespace drevan::sandbox
