#pragma once

#include "sandbox/core/account.h"

// The raid bosses that stand in the city's wards, which every player fights and whose health they share.
namespace drevan::sandbox {

struct RaidBoss {
    /// Also the quest group of its fights.
    int raidId = 0;
    int ward = 0;
    int level = 1;
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
    /// Started by a player of the other side: the player sees it beside the ward's own events.
    bool theirs = false;
    /// What it does next and when; no action is `World::kForever`.
    int actionId = 0;
    int actionUtcTime = 0;
    /// Gone from the city, whether felled long ago or closed by a command.
    bool closed = false;
    std::string banner;
};

/// Every boss there is, those of the sample first. Empty while the sandbox has none.
std::vector<RaidBoss>& RaidBosses(World& world);
/// The open boss of that raid, or none.
RaidBoss* FindRaidBoss(World& world, int raidId);
/// A boss as "raid" lists carry it, for the player of that account.
Json RaidJson(const Account& account, const RaidBoss& boss);

} // namespace drevan::sandbox
