// The orders of the invasion's ward lists, as members of `FilterSortUtil`.

#include "data/text/localize.h"
#include "invasion/lists/list_enums.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/raid_data.h"
#include "lists/sorting/filter_sort_util.h"
#include "story/quests/quest_data.h"

#include <algorithm>

namespace drevan {

namespace {

using Wards = FilterSortUtil::Wards;

// Returns the sign of the comparison instead of a difference, so that distant 64-bit keys cannot
// overflow or be cut short on the way to int.
int Compare(int64_t a, int64_t b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

/// Compares the key, and hands the pair on to `next` when it ties.
int ThenBy(int64_t keyA, int64_t keyB, const WardData& a, const WardData& b, FilterSortUtil::WardComparison next) {
    // Both keys are already worked out when this runs, while `next` is called only on a tie. Flags
    // arrive as 0 and 1, so false against true gives -1 and the ward without the property sorts
    // first.
    const int order = Compare(keyA, keyB);
    return order != 0 ? order : next(a, b);
}

bool IsBestWard(const WardData& ward) {
    // The sentinel is ruled out as well, so that no ward counts as the best one while none is set.
    const int best = Invasion().GetBestWardNumber();
    return best != InvasionInfo::NoneBestWardNumber && ward.wardNumber == best;
}

bool HasAreaEffect(const WardData& ward) {
    return !ward.wardEffectData.empty();
}

bool IsOrderUnderWay(const WardData& ward) {
    return ward.dispatchStatus.IsStartOrder() && !ward.dispatchStatus.IsFinishOrder();
}

// Looks up the first event id only. A ward without event ids gives null, and the callers test the
// result before reading it.
std::shared_ptr<RaidData> RaidOf(const WardData& ward) {
    return ward.eventId.empty() ? nullptr : Invasion().GetRaid(ward.eventId.front());
}

/// The open quest groups of the ward's quest-event ids, in the order of the ids.
QuestGroupDataList EventGroupsOf(const WardData& ward) {
    QuestGroupDataList groups;
    for (const int id : ward.GetEventQuestIds(true)) {
        // Ids with no group are dropped here, so the callers can apply member functions to the
        // elements without testing for null.
        if (auto group = Invasion().GetEventQuest(id)) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

bool HasOpenSuddenEvent(const WardData& ward) {
    return std::ranges::any_of(EventGroupsOf(ward), &QuestGroupData::IsOpenSuddenEvent);
}

int64_t OpenEventCount(const WardData& ward) {
    return std::ranges::count_if(EventGroupsOf(ward), &QuestGroupData::IsEventOpen);
}

// The list of jailed units counts only while a rescue is ready; otherwise the key is 0, the same
// as for a ward with no captives.
int64_t CaptiveCount(const WardData& ward) {
    const DispatchStatus& status = ward.dispatchStatus;
    return status.IsRescueReady() ? int64_t(status.jailedUnits.size()) : 0;
}

int64_t FirstEscape(const WardData& ward) {
    const DispatchStatus& status = ward.dispatchStatus;
    // Reads the date of the first jailed unit and does not search for the smallest. Wards with no
    // rescue ready get 0 and so sort ahead of those with a positive date.
    return status.IsRescueReady() ? status.jailedUnits.front().escapeDate : 0;
}

int64_t RaidHp(const WardData& ward) {
    const auto raid = RaidOf(ward);
    return raid ? raid->raidStatus.hp : 0;
}

int64_t RaidActionTime(const WardData& ward) {
    // Another kind of open event gives 0 even if the ward has event ids, which groups such wards
    // with those whose raid is not found.
    if (ward.openEventType != EventCategory::RaidEvent) {
        return 0;
    }
    const auto raid = RaidOf(ward);
    return raid ? raid->actionUtcTime : 0;
}

void SortBy(Wards& wards, FilterSortUtil::WardComparison compare) {
    // Only a negative result means "before", so a tie is false both ways, as the sort's strict
    // ordering requires. Both pointers are dereferenced, so nulls must be removed before this
    // call.
    std::ranges::stable_sort(wards, [compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}

FilterSortUtil::WardComparison BestChainOf(InvasionListType listType) {
    switch (listType) {
    case InvasionListType::Dispatch: return FilterSortUtil::CompareByOrderBest;
    case InvasionListType::Rescue: return FilterSortUtil::CompareByRescueBest;
    case InvasionListType::Event: return FilterSortUtil::CompareByEventBest;
    // These two lists enter the dispatch chain partway, at the area effect, and so skip its tests
    // of orders and of the best ward.
    case InvasionListType::PvP:
    case InvasionListType::AreaFight: return FilterSortUtil::CompareByAreaEffect;
    case InvasionListType::Raid: return FilterSortUtil::CompareByRaidBest;
    default: return nullptr;
    }
}

// `Best` has no entry because its comparison depends on the list type. A null result tells
// SetWardSort to leave the order as it is.
FilterSortUtil::WardComparison ComparisonOf(InvasionListSortType sortType) {
    switch (sortType) {
    case InvasionListSortType::AreaNumber: return FilterSortUtil::CompareByAreaNumber;
    case InvasionListSortType::RescueTime: return FilterSortUtil::CompareByRescueTime;
    case InvasionListSortType::ActionTime: return FilterSortUtil::CompareByActionTime;
    case InvasionListSortType::Difficulty: return FilterSortUtil::CompareByOrderDifficulty;
    default: return nullptr;
    }
}

} // namespace

// Works on a new vector without the null entries, so the caller's list keeps its order and
// contents. `listType` matters only when the sort type is `Best`.
Wards FilterSortUtil::SetWardSort(const Wards& wardList, InvasionListSortType sortType, bool reversed,
                                  InvasionListType listType) {
    Wards wards;
    std::ranges::copy_if(wardList, std::back_inserter(wards), [](const auto& ward) { return ward != nullptr; });
    if (sortType == InvasionListSortType::Best) {
        wards = GetBestList(std::move(wards), listType);
    } else if (const WardComparison compare = ComparisonOf(sortType)) {
        SortBy(wards, compare);
    }
    // The comparisons put flagged wards last, so this reversal is what brings them to the front.
    // It also applies when no comparison was found: wards 4, 2, 7 under `None` come out as 7, 2,
    // 4.
    if (reversed) {
        std::ranges::reverse(wards);
    }
    return wards;
}

Wards FilterSortUtil::GetBestList(Wards wardList, InvasionListType listType) {
    // A list type without a chain gets its list back untouched, null entries included; they are
    // erased only when a sort is about to dereference them.
    if (const WardComparison compare = BestChainOf(listType)) {
        std::erase(wardList, nullptr);
        SortBy(wardList, compare);
    }
    return wardList;
}

std::string FilterSortUtil::GetSortTypeName(InvasionListSortType sortType) {
    switch (sortType) {
    case InvasionListSortType::Best: return GetLocalizedString("HO_SOT_69");
    case InvasionListSortType::AreaNumber: return GetLocalizedString("HO_SOT_70");
    case InvasionListSortType::RescueTime: return GetLocalizedString("HO_SOT_71");
    case InvasionListSortType::ActionTime: return GetLocalizedString("HO_SOT_72");
    case InvasionListSortType::Difficulty: return GetLocalizedString("HO_DIS_130");
    default: return GetLocalizedString("HO_SOT_01");
    }
}

// Head of the dispatch chain, in which each link decides only what the ones before it left tied.
// If ward 3 has a finished order and ward 9 is the best ward with none finished, the keys are 1
// and 0, so ward 3 sorts after ward 9 and the best-ward test is never reached.
int FilterSortUtil::CompareByOrderBest(const WardData& a, const WardData& b) {
    return ThenBy(a.dispatchStatus.IsFinishOrder(), b.dispatchStatus.IsFinishOrder(), a, b,
                  CompareByOrderBestWardNumber);
}

int FilterSortUtil::CompareByOrderBestWardNumber(const WardData& a, const WardData& b) {
    return ThenBy(IsBestWard(a), IsBestWard(b), a, b, CompareByOrderPossible);
}

int FilterSortUtil::CompareByOrderPossible(const WardData& a, const WardData& b) {
    return ThenBy(a.dispatchStatus.IsOrderReady(), b.dispatchStatus.IsOrderReady(), a, b, CompareByOrder);
}

// Both wards agree on having a finished order when the chain gets here, so this separates running
// orders from wards that have none.
int FilterSortUtil::CompareByOrder(const WardData& a, const WardData& b) {
    return ThenBy(IsOrderUnderWay(a), IsOrderUnderWay(b), a, b, CompareByAreaEffect);
}

int FilterSortUtil::CompareByAreaEffect(const WardData& a, const WardData& b) {
    return ThenBy(HasAreaEffect(a), HasAreaEffect(b), a, b, CompareByInvasion);
}

// The dispatch, rescue, event and raid chains all meet here. Two wards at 40 percent fall through
// to their numbers, so ward 5 sorts before ward 12.
int FilterSortUtil::CompareByInvasion(const WardData& a, const WardData& b) {
    return ThenBy(a.condition.GetInvasionPercent(), b.condition.GetInvasionPercent(), a, b, CompareByAreaNumber);
}

// The last link of every chain. It returns 0 only for equal ward numbers, so wards with distinct
// numbers have a definite order whatever the input order was.
int FilterSortUtil::CompareByAreaNumber(const WardData& a, const WardData& b) {
    return Compare(a.wardNumber, b.wardNumber);
}

int FilterSortUtil::CompareByRescueBest(const WardData& a, const WardData& b) {
    return ThenBy(IsBestWard(a), IsBestWard(b), a, b, CompareByAreaEffectForRescue);
}

int FilterSortUtil::CompareByAreaEffectForRescue(const WardData& a, const WardData& b) {
    return ThenBy(HasAreaEffect(a), HasAreaEffect(b), a, b, CompareByCapture);
}

int FilterSortUtil::CompareByCapture(const WardData& a, const WardData& b) {
    return ThenBy(CaptiveCount(a), CaptiveCount(b), a, b, CompareByInvasion);
}

int FilterSortUtil::CompareByEventBest(const WardData& a, const WardData& b) {
    return ThenBy(HasOpenSuddenEvent(a), HasOpenSuddenEvent(b), a, b, CompareByEventBestWardNumber);
}

int FilterSortUtil::CompareByEventBestWardNumber(const WardData& a, const WardData& b) {
    return ThenBy(IsBestWard(a), IsBestWard(b), a, b, CompareByAreaEffectForEvent);
}

int FilterSortUtil::CompareByAreaEffectForEvent(const WardData& a, const WardData& b) {
    return ThenBy(HasAreaEffect(a), HasAreaEffect(b), a, b, CompareByEventNum);
}

int FilterSortUtil::CompareByEventNum(const WardData& a, const WardData& b) {
    return ThenBy(OpenEventCount(a), OpenEventCount(b), a, b, CompareByInvasion);
}

// The operands are swapped, so more hit points sort first: 500 against 200 gives -1. After a
// reversal the raid with 200 leads instead. A ward whose raid is not found counts as 0.
int FilterSortUtil::CompareByRaidBest(const WardData& a, const WardData& b) {
    return ThenBy(RaidHp(b), RaidHp(a), a, b, CompareByRaidBestWardNumber);
}

int FilterSortUtil::CompareByRaidBestWardNumber(const WardData& a, const WardData& b) {
    return ThenBy(IsBestWard(a), IsBestWard(b), a, b, CompareByAreaEffect);
}

int FilterSortUtil::CompareByRescueTime(const WardData& a, const WardData& b) {
    return ThenBy(FirstEscape(a), FirstEscape(b), a, b, CompareByAreaNumber);
}

int FilterSortUtil::CompareByActionTime(const WardData& a, const WardData& b) {
    return ThenBy(RaidActionTime(a), RaidActionTime(b), a, b, CompareByAreaNumber);
}

int FilterSortUtil::CompareByOrderDifficulty(const WardData& a, const WardData& b) {
    return ThenBy(a.dispatchStatus.OrderDifficulty(), b.dispatchStatus.OrderDifficulty(), a, b, CompareByAreaNumber);
}

} // namespace drevan
