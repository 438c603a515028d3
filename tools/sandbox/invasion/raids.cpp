/*
 * Puts each raid boss that is not closed into the invasion's state twice, as a raid and as an
 * event with its raid id.
 */
#include "sandbox/invasion/raids.h"

#include "sandbox/core/world.h"
#include "sandbox/invasion/war.h"
#include "sandbox/raid/raid_bosses.h"

namespace drevan::sandbox {
namespace {

constexpr int kRaidEvent = 3;

} // namespace

void AddRaids(const Account& account, Json& invasion) {
    World& world = account.world();
    const int other = account.State<Invader>().side == Side::Drevan ? Side::Human : Side::Drevan;
    for (const RaidBoss& boss : RaidBosses(world)) {
        if (boss.closed) {
            continue;
        }
        // With no open boss, neither key is touched.
        invasion["raid"].push_back(RaidJson(account, boss));
        // For a Drevan player, a boss marked `theirs` gets Human here, and one not so marked gets
        // 0.
        invasion["events"].push_back({{"forceType", boss.theirs ? other : 0},
                                      {"eventType", kRaidEvent},
                                      {"eventId", boss.raidId},
                                      {"areaNumber", boss.ward}});
    }
}

} // namespace drevan::sandbox
