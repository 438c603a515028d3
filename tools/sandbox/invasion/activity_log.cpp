#include "sandbox/invasion/activity_log.h"

#include "sandbox/core/command.h"
#include "sandbox/core/refusal.h"

namespace drevan::sandbox {
namespace {

struct ActivityEntry {
    /// A key of the string table, written in the asking client's language.
    std::string text;
    int dateUtcTime = 0;
    int mainId = 0;
    int subId = 0;
    std::vector<int> param;
};
STORED(ActivityEntry, text, dateUtcTime, mainId, subId, param);

struct ActivityState {
    std::vector<ActivityEntry> entries;
};
STORED(ActivityState, entries);

// The kinds that the commands can log, with the numbers of the client's activity ids.
constexpr int kRaid = 100;
constexpr int kEvent = 300;
constexpr int kAppear = 1;
constexpr int kAttack = 4;

std::string Log(World& world, ActivityEntry entry) {
    entry.dateUtcTime = world.now();
    CurrentAccount(world).State<ActivityState>().entries.push_back(std::move(entry));
    return "";
}

// "activity event WARD QUEST": an event quest opened on the ward.
// "activity raid-appear GROUP WARD SIDE": the boss of that quest group appeared on the ward for that side.
// "activity raid-attack GROUP WARD [TARGET SIDE DAMAGE]...": the boss of that quest group struck from the ward.
std::string AddActivity(World& world, Words& words) {
    const std::string kind = words.Next();
    if (kind == "event") {
        const int ward = words.Int();
        const int quest = words.Int();
        return Log(world, {"SV_IPV_LOG_EVENT", 0, kEvent, kAppear, {quest, ward}});
    }
    if (kind == "raid-appear") {
        const int group = words.Int();
        const int ward = words.Int();
        const int side = words.Int();
        return Log(world, {"SV_IPV_LOG_RAID_APPEAR", 0, kRaid, kAppear, {group, ward, side}});
    }
    Require(kind == "raid-attack", Malformed, "the kinds are event, raid-appear and raid-attack");
    const int group = words.Int();
    const int ward = words.Int();
    std::vector<int> attacks;
    while (!words.empty()) {
        attacks.push_back(words.Int());
    }
    Require(attacks.size() % 3 == 0, Malformed, "each attack is a ward, a side and a damage");
    std::vector<int> param{group, ward, int(attacks.size() / 3)};
    param.insert(param.end(), attacks.begin(), attacks.end());
    return Log(world, {"SV_IPV_LOG_RAID_ATTACK", 0, kRaid, kAttack, std::move(param)});
}

const Command
    activity("activity event WARD QUEST | raid-appear GROUP WARD SIDE | raid-attack GROUP WARD [WARD SIDE DAMAGE]...",
             "logs something that happened on the invasion's map, now", AddActivity);

} // namespace

Json ActivityLog(const World& world, const Account& account, int since) {
    Json log = Json::array();
    for (const ActivityEntry& entry : account.State<ActivityState>().entries) {
        if (entry.dateUtcTime > since) {
            log.push_back({{"text", world.Text(entry.text)},
                           {"dateUtcTime", entry.dateUtcTime},
                           {"additional", {{"mainId", entry.mainId}, {"subId", entry.subId}, {"param", entry.param}}}});
        }
    }
    return log;
}

} // namespace drevan::sandbox
