/*
 * Finds the quests, PvP seasons, raids and area fights, and tells which are open, by matching the
 * event ids that the wards name against the content lists. Openness is tested at each call and not
 * stored, so an answer can change without an update. The quest and expiry lookups also run while a
 * ward is being built, so the content lists must be filled before the wards.
 */
#include "api/time/time_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/area_fight_data.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "shell/util/picking.h"
#include "story/quests/quest_data.h"

namespace drevan {
namespace {

// Null counts as closed, so the result of a lookup can be passed in unchecked.
template <class Content>
bool IsOpenNow(const std::shared_ptr<Content>& content) {
    return content && TimeManager::IsOpen(content->releaseUtcTime, content->expireUtcTime);
}

// Reads only the first release period of the first quest. There is no end to tell when either list
// is empty or when that period is permanent.
std::optional<int> EndOfFirstQuest(const QuestGroupData& group) {
    if (group.questDetails.empty() || group.questDetails.front()->releaseTimeList.empty()) {
        return std::nullopt;
    }
    const int end = group.questDetails.front()->releaseTimeList.front().expireUtcTime;
    return end == TimeManager::PermanentTime ? std::nullopt : std::optional(end);
}

} // namespace

QuestGroupDataList InvasionContentsData::EventQuestData() const {
    return Where(eventQuestData, &QuestGroupData::IsEventOpen);
}

std::shared_ptr<QuestGroupData> InvasionInfo::GetEventQuest(int groupId) const {
    return FirstWhere(GetEventQuests(), &QuestGroupData::id, groupId);
}

// The flags are bits. `Sudden` (2) shares no bit with `Normal` (1), so a group must also have its
// sudden event open. `Any` (3) contains the `Normal` bit, so every open group passes before the
// sudden test is reached.
QuestGroupDataList InvasionInfo::GetEnableQuest(const WardData& ward, EventQuestType flags) const {
    const auto asks = [&](EventQuestType type) { return (int(flags) & int(type)) != 0; };
    QuestGroupDataList groups;
    for (const int id : ward.eventId) {
        auto group = GetEventQuest(id);
        if (group && (asks(EventQuestType::Normal) || (asks(EventQuestType::Sudden) && group->IsOpenSuddenEvent()))) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

// A PvP ward gives at most one time, from its first event id. A quest ward gives one for each
// sudden group that has an end, and other wards give none.
std::vector<int> InvasionInfo::GetEventExpireTime(const WardData& ward) const {
    std::vector<int> times;
    if (ward.openEventType == EventCategory::PvPEvent && !ward.eventId.empty()) {
        if (const auto season = GetPVP(ward.eventId.front())) {
            times.push_back(season->expireUtcTime);
        }
    } else if (ward.openEventType == EventCategory::QuestEvent) {
        for (const auto& group : GetEnableQuest(ward, EventQuestType::Sudden)) {
            if (const std::optional<int> end = EndOfFirstQuest(*group)) {
                times.push_back(*end);
            }
        }
    }
    return times;
}

// Null both when there is no list of seasons and when the list lacks that id.
std::shared_ptr<PvpData> InvasionInfo::GetPVP(int pvpId) const {
    return GetPVP() ? FirstWhere(*GetPVP(), &PvpData::pvpId, pvpId) : nullptr;
}

bool InvasionInfo::IsOpenPVP() const {
    return GetPVP() && std::ranges::any_of(*GetPVP(), IsOpenNow<PvpData>);
}

std::shared_ptr<RaidData> InvasionInfo::GetRaid(int raidId) const {
    return FirstWhere(GetRaid(), &RaidData::raidId, raidId);
}

RaidList InvasionInfo::GetRaidList() const {
    RaidList raids;
    // A ward can still name a raid that the raids' own list no longer holds, once it has ended or moved on.
    for (const Ward& ward : GetWardDatas(EventCategory::RaidEvent, false)) {
        // Such a ward is left out, so the result holds no null and can be shorter than the list of
        // wards.
        if (auto raid = GetRaid(ward->GetEventId(0))) {
            raids.push_back(std::move(raid));
        }
    }
    return raids;
}

std::shared_ptr<AreaFightData> InvasionInfo::GetAreaFight(int areaFightId) const {
    return FirstWhere(GetAreaFight(), &AreaFightData::areaFightId, areaFightId);
}

bool InvasionInfo::IsOpenAreaFight() const {
    return std::ranges::any_of(GetWardDatas(EventCategory::AreaFight, true), [&](const Ward& ward) {
        // `at(0)` relies on each ward listed here having at least one area fight, as its main or
        // its sub event.
        return IsOpenNow(GetAreaFight(ward->GetEventId(EventCategory::AreaFight, true).at(0)));
    });
}

} // namespace drevan
