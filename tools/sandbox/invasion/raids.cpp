#include "sandbox/invasion/raids.h"

#include "sandbox/core/command.h"
#include "sandbox/core/refusal.h"
#include "sandbox/invasion/war.h"

namespace drevan::sandbox {
namespace {

struct WardRaid {
    int ward = 0;
    /// Also the quest group of its fights.
    int group = 0;
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
    /// Started by a player of the other side: the player sees it beside the ward's own events.
    bool theirs = false;
};
STORED(WardRaid, ward, group, hp, maxHp, theirs);

struct WardRaids {
    std::vector<WardRaid> raids;
};
STORED(WardRaids, raids);

constexpr int kRaidEvent = 3;
constexpr int kHour = 3'600;

// "raid WARD GROUP HP MAXHP [theirs]": the boss of that quest group stands in the ward with that much health left.
std::string AddRaid(World& world, Words& words) {
    WardRaid raid;
    raid.ward = words.Int();
    Require(FindWard(world, raid.ward) != nullptr, Malformed, "no ward has that number");
    raid.group = words.Int();
    raid.hp = words.Int();
    raid.maxHp = words.Int();
    Require(raid.maxHp > 0 && raid.hp >= 0 && raid.hp <= raid.maxHp, Malformed, "the health is from 0 to its most");
    raid.theirs = words.Take("theirs");
    world.Shared<WardRaids>().raids.push_back(raid);
    return "";
}

const Command raid("raid WARD GROUP HP MAXHP [theirs]",
                   "puts a raid boss in a ward; one that the other side started shows beside the ward's events",
                   AddRaid);

} // namespace

void AddRaids(const Account& account, Json& invasion) {
    World& world = account.world();
    const int side = account.State<Invader>().side;
    const int other = side == Side::Drevan ? Side::Human : Side::Drevan;
    for (const WardRaid& each : world.Shared<WardRaids>().raids) {
        invasion["raid"].push_back(
            {{"raidId", each.group},
             {"invasionId", InvasionId(world)},
             {"areaNumber", each.ward},
             {"forceType", other},
             {"releaseUtcTime", world.now() - kHour},
             {"expireUtcTime", world.now() + 24 * kHour},
             {"raidStatus", {{"raidLevel", 1}, {"maxRaidLevel", 1}, {"hp", each.hp}, {"maxHp", each.maxHp}}}});
        invasion["events"].push_back({{"forceType", each.theirs ? other : 0},
                                      {"eventType", kRaidEvent},
                                      {"eventId", each.group},
                                      {"areaNumber", each.ward}});
    }
}

} // namespace drevan::sandbox
