/*
 * Builds a ward from the server's area, event, condition and effect records and answers what the
 * ward offers and how it stands. The constructor runs the setters in a fixed order; sub events and
 * expiry times are set separately. Status and order values are those of the player's side, while
 * the points are kept for both sides. Quest ids are resolved to open groups at each call, so those
 * answers can change while the ward does not.
 */
#include "invasion/model/ward_data.h"

#include "api/time/time_manager.h"
#include "data/text/localize.h"
#include "engine/core/random.h"
#include "invasion/model/dispatch_state.h"
#include "invasion/model/invasion_info.h"
#include "story/quests/quest_data.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"

#include <algorithm>

namespace drevan {
namespace {

std::vector<int> IdsOf(const std::vector<InvResEvent>& events) {
    std::vector<int> ids;
    for (const InvResEvent& event : events) {
        ids.push_back(event.eventId);
    }
    return ids;
}

} // namespace

int WardEffect::GetRemainingTime() const {
    return InvasionInfo::SecondsUntil(expireTime);
}

WardData::WardData(InvasionSide side, const InvResArea& area, const std::vector<InvResEvent>& events,
                   const std::vector<InvResCondition>& conditions, const std::vector<InvResAreaEffect>& areaEffects) {
    // This must come first: it sets openEventType to None, which would wipe the category that
    // SetEventData takes from the events.
    SetWardData(area);
    SetEventData(events);
    SetConditionData(side, conditions);
    SetAreaEffectData(areaEffects);
}

void WardData::SetWardData(const InvResArea& area) {
    wardNumber = area.areaNumber;
    wardId = area.id;
    openEventType = EventCategory::None;
}

void WardData::SetEventData(const std::vector<InvResEvent>& events) {
    eventId = IdsOf(events);
    // The first event gives the category for the whole list. Without events the category stays as
    // it was.
    if (!events.empty()) {
        openEventType = events.front().eventType;
        viewEventIndex = Random::Decor::Range(0, int(events.size()));
    }
}

void WardData::SetSubEventData(const std::vector<InvResEvent>& events) {
    subEventId = IdsOf(events);
    subOpenEventType = events.empty() ? EventCategory::None : events.front().eventType;
}

void WardData::SetConditionData(InvasionSide side, const std::vector<InvResCondition>& conditions) {
    // The reset gives 0 points to a side that has no entry. The status and order values below are
    // not reset and change only when the player's side has an entry.
    condition = {};
    for (const InvResCondition& entry : conditions) {
        if (entry.forceType == InvasionSide::Drevan) {
            condition.drevanPoint = entry.invasionPoint;
        } else if (entry.forceType == InvasionSide::Human) {
            condition.humanPoint = entry.invasionPoint;
        }
        if (entry.forceType == side) {
            wardStatus = entry.warStatus;
            orderCostRate = entry.orderCostCreditPercent;
            orderReturnMinites = entry.orderReturnMinutes;
            orderSuccessRate = entry.orderSuccessRate;
        }
    }
}

void WardData::SetAreaEffectData(const std::vector<InvResAreaEffect>& areaEffects) {
    wardEffectData.clear();
    for (const InvResAreaEffect& effect : areaEffects) {
        if (const auto ability = MasterData().GetAbilityInfo(effect.effectId)) {
            wardEffectData.push_back({effect.effectId, ability, ability->nameTag, effect.expireUtcTime});
        }
    }
}

void WardData::SetEventExpireTime(std::vector<int> times) {
    // GetEventExpireTime does a binary search, which needs ascending times.
    std::ranges::sort(times);
    eventExpireTimes = std::move(times);
}

std::vector<int> WardData::GetEventId(EventCategory category, bool isInSub) const {
    // Quests skip the stored ids and go to the groups below, so that only those that resolve are
    // returned.
    if (category != EventCategory::QuestEvent) {
        if (category == openEventType) {
            return eventId;
        }
        if (isInSub && category == subOpenEventType) {
            return subEventId;
        }
    }
    std::vector<int> ids;
    for (const auto& group : GetEventGroup(isInSub)) {
        ids.push_back(group->id);
    }
    return ids;
}

std::vector<int> WardData::GetEventQuestIds(bool isInSub) const {
    if (openEventType == EventCategory::QuestEvent) {
        return eventId;
    }
    return isInSub && subOpenEventType == EventCategory::QuestEvent ? subEventId : std::vector<int>();
}

QuestGroupDataList WardData::GetEventGroup(bool isInSub) const {
    QuestGroupDataList groups;
    for (const int id : GetEventQuestIds(isInSub)) {
        if (auto group = Invasion().GetEventQuest(id)) {
            groups.push_back(std::move(group));
        }
    }
    // Pairs compare the sudden flag first, then the index, both descending: (false, 9), (true, 2),
    // (false, 4) becomes (true, 2), (false, 9), (false, 4). Equal pairs keep the order of the ids.
    std::ranges::stable_sort(groups, std::greater(),
                             [](const auto& group) { return std::pair(group->IsOpenSuddenEvent(), group->index); });
    return groups;
}

std::string WardData::GetAreaEffectText() const {
    std::string text;
    for (const WardEffect& effect : wardEffectData) {
        text += Localize(effect.infoTag) + '\n';
    }
    return text;
}

WardData::MapSituation WardData::GetMapSituation(InvasionSide side) const {
    if (IsClosed()) {
        return MapSituation::Close;
    }
    // A settled ward skips both fight colours and falls through to the colour of its winner.
    if (!IsSettled() && openEventType == EventCategory::AreaFight) {
        return MapSituation::AreaFight;
    }
    if (!IsSettled() && openEventType == EventCategory::PvPEvent) {
        return MapSituation::Pvp;
    }
    if (wardStatus == WardStatus::Rivalry) {
        return MapSituation::Competition;
    }
    // IsWinStatus is relative to the player, so side must be the one the conditions were set with.
    // For a Human player who trails, false == false gives Drevan.
    return IsWinStatus() == (side == InvasionSide::Drevan) ? MapSituation::Drevan : MapSituation::Human;
}

bool WardData::IsFreeSpace() const {
    // Closed counts as free here; InvasionInfo::IsInState relies on that.
    return IsClosed() || (openEventType == EventCategory::None && subOpenEventType == EventCategory::None);
}

DispatchState WardData::GetDispatchState() const {
    if (!dispatchStatus.IsStartOrder()) {
        return DispatchState::Ready;
    }
    return dispatchStatus.IsFinishOrder() ? DispatchState::Complete : DispatchState::Wait;
}

bool WardData::IsOrderReady() const {
    return !IsClosed() && dispatchStatus.IsOrderReady() && InvasionInfo::IsDispatchEventCatagory(openEventType);
}

int WardData::GetEventExpireTime() const {
    // Finds the first end that is not before now. With ends at 100, 200 and 300, a now of 200
    // gives 200, and 301 gives 0.
    const auto next = std::ranges::lower_bound(eventExpireTimes, TimeManager::GetNowUtcTime());
    return next == eventExpireTimes.end() ? 0 : *next;
}

std::string WardData::GetEventRemainingTime() const {
    const int end = GetEventExpireTime();
    // 0 means that no end is ahead, so it must not be formatted as a time.
    return end == 0 ? "" : InvasionInfo::GetConvertedRemainingTime(end, true, true);
}

} // namespace drevan
