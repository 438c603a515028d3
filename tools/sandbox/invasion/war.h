#pragma once

#include "sandbox/core/account.h"
#include "sandbox/core/contributions.h"

// The running invasion: its wards, both sides' points in them, and each player's part. Its settings are the document
// content/invasion/sandbox_invasion.json.
namespace drevan::sandbox {

namespace Side {
enum { Drevan = 1, Human = 2 };
}

/// A player's part in the invasion.
struct Invader {
    int side = Side::Human;
    std::uint64_t points = 0;
    /// The guides that they have seen.
    std::set<int> guides;
    /// New to the event: the next home login shows them the side they were given.
    bool awaitsJoin = false;
    /// The last event whose end they were shown.
    int endSeen = 0;
};
STORED(Invader, side, points, guides, awaitsJoin, endSeen);

/// Whether the event is over and the next one is only announced, and whether its end is shown to the players.
struct WarPhase {
    bool preparing = false;
    bool showsEnd = false;
};
STORED(WarPhase, preparing, showsEnd);

const Json& InvasionSettings(World& world);
int InvasionId(World& world);
/// Its settings, or none for a number that is not a ward's.
const Json* FindWard(World& world, int number);

/// Of one ward, or of the whole city for 99.
std::uint64_t SidePoints(World& world, int ward, int side);
/// How many wards each side has more points in than the other: the Drevan's, then the humans'.
std::pair<int, int> WardsAhead(World& world);
/// Credits the player, and their side in that ward.
void AddInvasionPoints(Account& account, int ward, std::uint64_t points);
/// The abilities that a side has earned by leading wards.
std::vector<int> BonusAbilities(World& world, int side);

/// What another feature adds to the invasion's state, such as the seasons it holds and their wards' events.
using InvasionShare = Contribution<struct InvasionTag, const Account>;

/// The first and the last second of the event.
std::pair<int, int> InvasionPeriod(World& world);

/// "invasionInfo", of the player data and of the invasion's own answers.
Json InvasionJson(const Account& account);

} // namespace drevan::sandbox
