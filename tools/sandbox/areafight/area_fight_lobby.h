#pragma once

#include "sandbox/core/account.h"

#include <optional>

namespace drevan::sandbox {

/// The codes of the legion battle's calls.
enum AreaFightCode {
    kNotOpen = 2200,
    kBadToken = 2201,
    kShortOfCost = 2202,
    kUnknownOpponent = 2203,
    kMilestoneInvalid = 2205,
    kMilestoneNotOpen = 2206,
    kSubItemShort = 2207,
    kNoNeedToRecover = 2208,
    kBadReport = 2299,
};

/// Whom the player was last offered: for a ranked match by "areafight/matching", for practice by its lists.
struct MatchState {
    std::set<std::int64_t> offered;
    std::set<std::int64_t> practice;
};
STORED(MatchState, offered, practice);

/// The current legion battle or an earlier one, with its times; none for an unknown id.
std::optional<Json> FindAreaFight(World& world, int areaFightId);
/// Refuses with `kNotOpen` unless it is the one that runs.
void RequireOpen(World& world, int areaFightId);

} // namespace drevan::sandbox
