#pragma once

#include "invasion/dispatch/dispatch_status.h"
#include "invasion/model/invasion_condition.h"

namespace drevan {

class AbilityInfo;
enum class DispatchState;
struct QuestGroupData;

/// An ability that acts in a ward for a while.
struct WardEffect {
    /// In seconds, negative once it is over.
    int GetRemainingTime() const;

    int wardEffectId = 0;
    std::shared_ptr<const AbilityInfo> ability;
    /// The text key of its name.
    std::string infoTag;
    int expireTime = 0;
};

/// One ward as the player's side sees it. Every answer of the server brings new ones; an old one never changes.
class WardData {
public:
    using WardStatus = drevan::WardStatus;
    /// How the map colours a ward.
    NESTED_ENUM(MapSituation, Drevan, Competition, Human, Pvp, Raid, JestwoodRaid, Close, DispatchSelect, AreaFight);

    static constexpr int WardCount = kWardCount;
    static constexpr int AllWardNumber = kAllWardNumber;

    /// A closed ward.
    explicit WardData(int number) : wardNumber(number) {}
    WardData(InvasionSide side, const InvResArea& area, const std::vector<InvResEvent>& events,
             const std::vector<InvResCondition>& conditions, const std::vector<InvResAreaEffect>& areaEffects);

    void SetWardData(const InvResArea& area);
    void SetEventData(const std::vector<InvResEvent>& events);
    void SetSubEventData(const std::vector<InvResEvent>& events);
    void SetConditionData(InvasionSide side, const std::vector<InvResCondition>& conditions);
    /// Leaves out the abilities that the master table lacks.
    void SetAreaEffectData(const std::vector<InvResAreaEffect>& areaEffects);
    void SetEventExpireTime(std::vector<int> times);

    /// The ids of that category. Of any category that the ward does not have, those of its open quest groups.
    std::vector<int> GetEventId(EventCategory category, bool isInSub) const;
    /// Throws beyond the end.
    int GetEventId(int index) const { return eventId.at(size_t(index)); }
    std::vector<int> GetEventQuestIds(bool isInSub) const;
    /// Its open quest groups: the sudden ones first, then the newest.
    std::vector<std::shared_ptr<QuestGroupData>> GetEventGroup(bool isInSub) const;

    /// One name a line.
    std::string GetAreaEffectText() const;
    /// Of the first; 0 without any.
    int GetAreaEffectExpireTime() const { return wardEffectData.empty() ? 0 : wardEffectData.front().expireTime; }

    WardStatus GetWardStatus() const { return wardStatus; }
    bool IsVictory() const { return wardStatus == WardStatus::Victory; }
    bool IsOverturn() const { return wardStatus == WardStatus::Overturn; }
    /// Whether either side has won it.
    bool IsSettled() const { return IsVictory() || IsOverturn(); }
    bool IsWinStatus() const { return IsVictory() || wardStatus == WardStatus::Superiority; }
    bool IsLoseStatus() const { return IsOverturn() || wardStatus == WardStatus::Inferiority; }
    MapSituation GetMapSituation(InvasionSide side) const;

    bool IsClosed() const { return openEventType == EventCategory::Disable; }
    bool IsWholeCity() const { return wardNumber == AllWardNumber; }
    bool IsFreeSpace() const;
    bool IsFriendRaid() const { return subOpenEventType == EventCategory::RaidEvent; }
    DispatchState GetDispatchState() const;
    bool IsOrderReady() const;

    /// The next end of one of its contents; 0 when none is ahead.
    int GetEventExpireTime() const;
    /// The time until then in digits, or nothing.
    std::string GetEventRemainingTime() const;
    bool IsTimeLimitEvent() const { return GetEventExpireTime() != 0; }

    int wardNumber = 0;
    int wardId = -1;
    InvasionCondition condition;
    EventCategory openEventType = EventCategory::Disable;
    std::vector<int> eventId;
    /// What a raid has pushed aside, or the other side's raid.
    EventCategory subOpenEventType = EventCategory::None;
    std::vector<int> subEventId;
    WardStatus wardStatus = WardStatus::Rivalry;
    std::vector<WardEffect> wardEffectData;
    DispatchStatus dispatchStatus;
    std::vector<SeverItemData> rewardItems;
    /// Ascending.
    std::vector<int> eventExpireTimes;
    /// Which of its contents the map shows.
    int viewEventIndex = 0;
    int invasionPointRate = 0;
    // What it does to a dispatch: a percentage of the cost, added minutes and added points.
    int orderCostRate = 0;
    int orderReturnMinites = 0;
    int orderSuccessRate = 0;
    bool isSudden = false;
};

using WardList = std::vector<std::shared_ptr<WardData>>;

} // namespace drevan
