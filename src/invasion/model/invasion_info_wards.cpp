/*
 * Answers questions about the war's wards: it filters wardDatas by event, dispatch state or
 * number, and works out the score and the ward each side does best to turn to. The filters return
 * new lists that share the ward objects with wardDatas. UpdateBestWardNumber stores its two
 * results in fields, so the getter without arguments is only as fresh as the last update.
 */
#include "invasion/model/invasion_info.h"

#include "invasion/model/dispatch_state.h"
#include "shell/util/picking.h"

namespace drevan {
namespace {

bool Offers(const WardData& ward, EventCategory category, bool isInSub) {
    return ward.openEventType == category || (isInSub && ward.subOpenEventType == category);
}

} // namespace

InvasionInfo::Ward InvasionInfo::GetWardByNumber(int number) const {
    return FirstWhere(wardDatas, &WardData::wardNumber, number);
}

InvasionCondition InvasionInfo::GetAllWardCondition() const {
    const Ward city = GetAllWardData();
    return city ? city->condition : InvasionCondition();
}

// isInAll overrides the other flag and is the one way to get the whole-city entry from here.
// (true, false) gives each real ward, (false, false) only those that are not closed.
WardList InvasionInfo::GetWardDatas(bool isInDisable, bool isInAll) const {
    return Where(wardDatas, [&](const Ward& ward) {
        return isInAll || (!ward->IsWholeCity() && (isInDisable || !ward->IsClosed()));
    });
}

WardList InvasionInfo::GetWardDatas(EventCategory category, bool isInSub) const {
    return Where(wardDatas, [&](const Ward& ward) {
        // A quest ward also needs a group that can be resolved, or it drops out. The true changes
        // nothing for a ward whose main event is the quest, because GetEventQuestIds looks at the
        // main event first.
        return !ward->IsWholeCity() && Offers(*ward, category, isInSub) &&
               (category != EventCategory::QuestEvent || !ward->GetEventId(category, true).empty());
    });
}

WardList InvasionInfo::GetWardDatas(UnitState filter) const {
    return Where(wardDatas, [&](const Ward& ward) {
        return !ward->IsWholeCity() && IsDispatchEventCatagory(ward->openEventType) && !ward->IsSettled() &&
               IsInState(*ward, filter);
    });
}

bool InvasionInfo::IsInState(const WardData& ward, UnitState filter) const {
    const auto asks = [&](UnitState state) { return (int(filter) & int(state)) != 0; };
    // This has to come before the closed test, because IsFreeSpace counts closed wards as free.
    // Once it matches, the other bits of the filter are not looked at.
    if (asks(UnitState::FreeSpace) && ward.IsFreeSpace()) {
        return !IsPreparation();
    }
    if (ward.IsClosed()) {
        return false;
    }
    const DispatchStatus& status = ward.dispatchStatus;
    // The filter is a set of bits and one matching state is enough. Recommended accepts any ward
    // that got this far.
    return asks(UnitState::Recommended) || (asks(UnitState::None) && status.IsOrderReady()) ||
           (asks(UnitState::Dispatch) && ward.GetDispatchState() == DispatchState::Wait) ||
           (asks(UnitState::FinishDipatch) && status.IsFinishOrder()) ||
           (asks(UnitState::Capture) && status.GetRemainingJailedTime() > 0);
}

WardList InvasionInfo::SearchWardData(EventCategory category, int eventId, bool isInSub) const {
    return Where(wardDatas, [&](const Ward& ward) {
        // InvalidId asks for the category alone. Unlike GetWardDatas, this does not leave out the
        // whole city.
        return Offers(*ward, category, isInSub) &&
               (eventId == InvalidId || std::ranges::count(ward->GetEventId(category, isInSub), eventId) > 0);
    });
}

WardList InvasionInfo::GetWardsOfEvent(EventCategory category, int id) const {
    return Where(GetWardDatas(category, false),
                 [&](const Ward& ward) { return std::ranges::count(ward->eventId, id) > 0; });
}

InvasionCondition InvasionInfo::GetWardSituationCond() const {
    const WardList wards = GetWardDatas(true, false);
    const auto led = uint64_t(std::ranges::count_if(wards, &WardData::IsWinStatus));
    const auto trailed = uint64_t(std::ranges::count_if(wards, &WardData::IsLoseStatus));
    // The counts are from the player's side, while the condition takes Drevan first. A Human
    // player who leads in 5 wards and trails in 3 gets {3, 5}.
    return GetAffiliation() == Affiliation::Drevan ? InvasionCondition{led, trailed} : InvasionCondition{trailed, led};
}

int InvasionInfo::GetBestWardNumber() const {
    switch (GetAffiliation()) {
    case Affiliation::Drevan: return DrevanBestWardNumber;
    case Affiliation::Human: return HumanBestWardNumber;
    default: return NoneBestWardNumber;
    }
}

int InvasionInfo::GetBestWardNumber(const WardList& wards, Affiliation side) {
    const Affiliation other = side == Affiliation::Drevan ? Affiliation::Human : Affiliation::Drevan;
    int best = NoneBestWardNumber;
    std::optional<uint64_t> smallestLead;
    for (const Ward& ward : wards) {
        const uint64_t ours = ward->condition.PointsOf(side);
        const uint64_t theirs = ward->condition.PointsOf(other);
        // The points are unsigned, so the comparison must precede the subtraction. Gaps of 500,
        // 200 and 200 give the second ward, as a tie keeps the earlier one; without a trailing
        // ward the result is NoneBestWardNumber.
        if (theirs > ours && (!smallestLead || theirs - ours < *smallestLead)) {
            smallestLead = theirs - ours;
            best = ward->wardNumber;
        }
    }
    return best;
}

void InvasionInfo::UpdateBestWardNumber() {
    if (GetEnemyAffiliation() == Affiliation::None) {
        return;
    }
    const WardList wards = GetWardDatas(UnitState::Recommended);
    const auto bestOf = [&](Affiliation side) {
        // wardStatus is told from the player's side, so a ward where the enemy trails is one of
        // Superiority.
        const WardStatus trailing = side == GetAffiliation() ? WardStatus::Inferiority : WardStatus::Superiority;
        return GetBestWardNumber(Where(wards, &WardData::wardStatus, trailing), side);
    };
    HumanBestWardNumber = bestOf(Affiliation::Human);
    DrevanBestWardNumber = bestOf(Affiliation::Drevan);
}

void InvasionInfo::SetLastSelectWard(int number) {
    beforeWardNumber = number;
    SetBeforeNumberWardIndex();
}

void InvasionInfo::SetBeforeNumberWardIndex() {
    const auto found = std::ranges::find(wardDatas, beforeWardNumber, &WardData::wardNumber);
    // A number that the list lacks leaves the index where it was.
    if (found != wardDatas.end()) {
        selectedWardIndex = int(found - wardDatas.begin());
    }
}

int InvasionInfo::GetDispatchCount(const WardData& ward) const {
    const InvResOrderDifficultParam* level = GetOrderDifficultParam(ward.dispatchStatus.OrderDifficulty());
    return level ? level->orderMaxUnitNum : 0;
}

} // namespace drevan
