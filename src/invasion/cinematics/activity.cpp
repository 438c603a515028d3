/*
 * Decides which log entries are new, in what order they replay, and which object carries each into
 * its cinematic. ParseActivity compares entries with the time stamp in the save, ParsePVActivity
 * sorts nodes by kind and time, and Generate turns one node into an activity object. Neither
 * parser moves the stamp: a caller has to do so through UpdateActivityStamp, or the same entries
 * count as new again. Reading and writing the stamp depend on IsReady, while the parsers depend on
 * IsValidActivity.
 */
#include "invasion/cinematics/activity.h"

#include "data/save/save_data.h"
#include "invasion/cinematics/activity_objects.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/invasion_status.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_startup.h"
#include "story/quests/master/quest_master_holder.h"
#include "units/master/enemy_unit_info.h"

#include <algorithm>

namespace drevan::IPV::Activity {
namespace {

struct Cinematic {
    MainID main;
    SubID sub;
    int id;
};

constexpr Cinematic kCinematics[] = {
    {MainID::System, SubID::PlayEndPV, -1},      {MainID::Raid, SubID::Appear, 101},
    {MainID::Raid, SubID::Attack, 102},          {MainID::Raid, SubID::Defeat, 103},
    {MainID::Raid, SubID::Escape, 104},          {MainID::Raid, SubID::Move, 105},
    {MainID::Raid, SubID::SuicideAttack, 107},   {MainID::PvP, SubID::Appear, 200},
    {MainID::Event, SubID::Appear, 300},         {MainID::Order, SubID::Notification, 406},
    {MainID::Capture, SubID::Notification, 506}, {MainID::AreaFight, SubID::Appear, 600},
};

// The position here is the replay rank: GetEventOrderID adds 1 to the index, so Event ranks 1 and
// Raid 4. A kind that is absent, such as Order, ranks -1 and sorts ahead of these.
constexpr std::array kPlayOrder = {MainID::Event, MainID::AreaFight, MainID::PvP, MainID::Raid};

} // namespace

bool IsReady() {
    return HubExists() && StartupHub().IsInitialized();
}

bool IsValidActivity() {
    return HubExists() && Invasion().GetInvasionStatus() == InvasionStatus::Enable;
}

int GetActivityStamp() {
    return IsReady() ? SaveData::Get().GetInvasionTimeStamp() : 0;
}

void UpdateActivityStamp(int stamp) {
    if (IsReady()) {
        SaveData::Get().UpdateInvasionTimeStamp(stamp);
    }
}

void UpdateActivityStamp(const InvasionActivityNode& node) {
    UpdateActivityStamp(node.dateUtcTime);
}

void ResetActivityStamp() {
    if (IsReady()) {
        SaveData::Get().ResetInvasionTimeStamp();
    }
}

std::vector<InvResActivity> ParseActivity(std::vector<InvResActivity> activities) {
    if (!IsValidActivity()) {
        return {};
    }
    const int stamp = GetActivityStamp();
    // The comparison includes equality: with a stamp of 500, an entry at 500 is dropped and one at
    // 501 stays.
    std::erase_if(activities, [&](const InvResActivity& entry) { return entry.dateUtcTime <= stamp; });
    std::ranges::stable_sort(activities, {}, &InvResActivity::dateUtcTime);
    return activities;
}

InvasionActivityNodes ParsePVActivity(InvasionActivityNodes nodes) {
    if (!IsValidActivity()) {
        return {};
    }
    std::erase_if(nodes, [](const auto& node) { return node->mainId() == 0; });
    // The pair compares rank before time, so an AreaFight node at time 90 precedes a PvP node at
    // time 50. Nodes equal in both keep the order in which they came.
    std::ranges::stable_sort(
        nodes, {}, [](const auto& node) { return std::pair(GetEventOrderID(node->mainId()), node->dateUtcTime); });
    return nodes;
}

int GetEventOrderID(int mainID) {
    const auto found = std::ranges::find(kPlayOrder, MainID(mainID));
    return found == kPlayOrder.end() ? -1 : int(found - kPlayOrder.begin()) + 1;
}

// For a sub id from 0 up, the low 31 bits hold the sub id and the main id sits above them, so the
// two cannot overlap: 100 and 1 give 100 * 2^31 + 1.
uint64_t EncodePVKey(int mainID, int subID) {
    return uint64_t(int64_t(mainID)) << 31 | uint64_t(int64_t(subID));
}

// Test whether the result has a value, not its sign, because the System row's own id is -1. Raid
// with Attack gives 102; a pair without a row gives nullopt.
std::optional<int> TryGetPVID(int mainId, int subId) {
    for (const Cinematic& cinematic : kCinematics) {
        if (EncodePVKey(int(cinematic.main), int(cinematic.sub)) == EncodePVKey(mainId, subId)) {
            return cinematic.id;
        }
    }
    return std::nullopt;
}

std::optional<int> TryGetPVID(const InvResActivityParam& activity) {
    return TryGetPVID(activity.mainId, activity.subId);
}

std::shared_ptr<InvasionPVActivity::IPVActivityBase> Generate(std::shared_ptr<InvasionActivityNode> node) {
    using namespace InvasionPVActivity;
    // The constructors below dereference the node and read its parameters, so both are checked
    // before any of them runs.
    if (!IsReady() || !node || !node->additional) {
        return nullptr;
    }
    const auto sub = SubID(node->additional->subId);
    switch (MainID(node->mainId())) {
    case MainID::Event: return sub == SubID::Appear ? std::make_shared<IPVActivityQuestCommon>(node) : nullptr;
    case MainID::PvP: return sub == SubID::Appear ? std::make_shared<IPVActivityPvPCommon>(node) : nullptr;
    case MainID::AreaFight: return sub == SubID::Appear ? std::make_shared<IPVActivityAreaFightCommon>(node) : nullptr;
    case MainID::Order:
    // Captures share the order type, since both kinds read their ward from the first parameter.
    case MainID::Capture: return sub == SubID::Notification ? std::make_shared<IPVActivityOrderCommon>(node) : nullptr;
    case MainID::Raid: {
        // A raid entry carries a raid id rather than a unit, so the boss comes from the quest
        // group; an empty group must return before front() is called.
        const auto bosses = QuestMasters().GetQuestGroupBossUnits(IPVActivityRaidCommon::GetRaidID(*node));
        if (bosses.empty()) {
            return nullptr;
        }
        // The boss's master unit, which the steps show; the enemy row's own id names no unit.
        const int boss = bosses.front()->unitID;
        switch (sub) {
        case SubID::Appear: return std::make_shared<IPVActivityRaidAppear>(node, boss);
        case SubID::Attack: return std::make_shared<IPVActivityRaidAttack>(node, boss);
        case SubID::Move: return std::make_shared<IPVActivityRaidMove>(node, boss);
        case SubID::SuicideAttack: return std::make_shared<IPVActivityRaidSuicideAttack>(node, boss);
        case SubID::Defeat:
        // Defeat and escape need just the ward and the boss, so one type serves both; GetSubID
        // still tells them apart.
        case SubID::Escape: return std::make_shared<IPVActivityRaidCommon>(node, boss);
        default: return nullptr;
        }
    }
    default: return nullptr;
    }
}

} // namespace drevan::IPV::Activity
