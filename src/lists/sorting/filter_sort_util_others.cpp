// The friend, item and practice-opponent lists of `FilterSortUtil`.

#include "data/text/localize.h"
#include "lists/sorting/filter_sort_util.h"
#include "units/items/item_data.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/party/friend_data.h"
#include "units/party/practice_match_item.h"

#include <algorithm>

namespace drevan {

namespace {

using Flg = UnitFilterFlg;

// The sign is worked out by comparing, not by subtracting, because a difference of two 64-bit keys
// could overflow or lose its sign when cut down to int. Callers reverse a key by swapping the
// arguments.
int Compare(int64_t a, int64_t b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

// True only when the whole group is set; a plain non-zero test would also accept a group that is
// partly switched off.
bool HasAll(int filter, int group) {
    return (filter & group) == group;
}

/// Only the five attributes and the eight rarities have bits; any other number passes no filter.
bool HasAttributeBit(int filter, int attribute) {
    // The range check has to stay in front of the shift: a negative or oversized number would make
    // the shift undefined. Attribute 3 tests the bit with value 8.
    return attribute >= 1 && attribute <= 5 && (filter & (1 << attribute)) != 0;
}

bool HasRarityBit(int filter, int rarity) {
    // Rarity 1 tests the value one shift above RarityStart, so RarityStart itself is never tested
    // here.
    return rarity >= 1 && rarity <= 8 && (filter & (Flg::RarityStart << rarity)) != 0;
}

/// Keeps the non-null entries in order, sorted by `less` when given, with the null entries after them.
template <class T, class Less>
std::vector<std::shared_ptr<T>> SortNullsLast(const std::vector<std::shared_ptr<T>>& list, Less less) {
    std::vector<std::shared_ptr<T>> sorted;
    sorted.reserve(list.size());
    // Null entries are left out before sorting because the comparison dereferences both pointers.
    std::ranges::copy_if(list, std::back_inserter(sorted), [](const auto& entry) { return entry != nullptr; });
    std::ranges::stable_sort(sorted, [&](const auto& a, const auto& b) { return less(*a, *b); });
    // Growing the vector back appends empty pointers. From five entries with two nulls, three are
    // sorted and two nulls are added, so the result is as long as the input.
    sorted.resize(list.size()); // the null entries
    return sorted;
}

// Friends.

/// The key of a sort by the leader, or none for a friend who shows none.
std::optional<int64_t> FriendKey(const FriendData& data, FriendSortType sort) {
    // Keys held by the friend's own record are answered before the leader is looked up, so a
    // friend without a leader still has a rank and a last access time to sort by.
    switch (sort) {
    case FriendSortType::Rank: return data.rank;
    case FriendSortType::LastPlay: return data.latestAccessUtcTime;
    default: break;
    }
    const std::shared_ptr<CharaParam> leader = data.UnitData();
    if (!leader) {
        return std::nullopt;
    }
    switch (sort) {
    case FriendSortType::Race: return int(leader->kind());
    case FriendSortType::Level: return leader->level;
    case FriendSortType::Rarity: return int(leader->rarity());
    default: return std::nullopt;
    }
}

// Must name the same keys as FriendKey: one added only there would never be sorted by, since
// SetfriendSort checks here first.
bool IsFriendSortKey(FriendSortType sort) {
    using enum FriendSortType;
    return sort == Race || sort == Level || sort == Rarity || sort == Rank || sort == LastPlay;
}

} // namespace

FilterSortUtil::Friends FilterSortUtil::SetFriendFilterSort(const Friends& friendList, int filter, FriendSortType sort,
                                                            bool ascendingOrder) {
    return SetfriendSort(SetFriendFilter(friendList, filter), sort, ascendingOrder);
}

FilterSortUtil::Friends FilterSortUtil::SetFriendFilter(const Friends& friendList, int filter) {
    // The full filter returns the list untouched, including null entries and friends without a
    // leader, which the loop below drops.
    if (filter == FriendFilterFlg::All) {
        return friendList;
    }
    Friends kept;
    for (const auto& data : friendList) {
        const std::shared_ptr<CharaParam> leader = data ? data->UnitData() : nullptr;
        if (leader && HasAttributeBit(filter, int(leader->attribute())) &&
            HasRarityBit(filter, int(leader->rarity()))) {
            kept.push_back(data);
        }
    }
    return kept;
}

FilterSortUtil::Friends FilterSortUtil::SetfriendSort(const Friends& unitList, FriendSortType sort,
                                                      bool ascendingOrder) {
    if (!IsFriendSortKey(sort)) {
        // A comparison that is always false makes all entries tie, so the stable sort keeps their
        // order and only the nulls move to the end.
        return SortNullsLast(unitList, [](const FriendData&, const FriendData&) { return false; });
    }
    // Friends without a leader have no key for a sort by the leader: they follow everybody who has one.
    return SortNullsLast(unitList, [sort, ascendingOrder](const FriendData& a, const FriendData& b) {
        const std::optional<int64_t> keyA = FriendKey(a, sort);
        const std::optional<int64_t> keyB = FriendKey(b, sort);
        // Decided before the direction is applied, so friends without a key come last in both
        // orders. Two of them tie, which the sort needs for a consistent ordering.
        if (!keyA || !keyB) {
            return keyA.has_value() && !keyB.has_value();
        }
        // The direction swaps the operands instead of reversing the result, which keeps ties in
        // input order. Ranks 10, 30, 10 with ascendingOrder true give 30, then the first 10, then
        // the second.
        return ascendingOrder ? *keyB < *keyA : *keyA < *keyB;
    });
}

std::string FilterSortUtil::GetSortTypeName(FriendSortType sortType) {
    switch (sortType) {
    case FriendSortType::Race: return GetLocalizedString("HO_SOT_06");
    case FriendSortType::Level: return GetLocalizedString("HO_SOT_31");
    case FriendSortType::Rarity: return GetLocalizedString("HO_SOT_05");
    case FriendSortType::Rank: return GetLocalizedString("HO_SOT_13");
    case FriendSortType::LastPlay: return GetLocalizedString("HO_SOT_14");
    default: return GetLocalizedString("HO_SOT_01");
    }
}

// Items.

std::vector<ItemData> FilterSortUtil::GetFilterItemList(const std::vector<ItemData>& itemList, int filterFlg) {
    std::vector<ItemData> sorted = itemList;
    std::ranges::stable_sort(sorted, [](const ItemData& a, const ItemData& b) { return CompareSortItemId(a, b) < 0; });
    // Filtering copies the entries in sequence, so the order by id survives it.
    return SetItemFilter(sorted, filterFlg);
}

std::vector<ItemData> FilterSortUtil::SetItemFilter(const std::vector<ItemData>& itemList, int filter) {
    if (filter == Flg::UnitAll) {
        return itemList;
    }
    std::vector<ItemData> kept;
    std::ranges::copy_if(itemList, std::back_inserter(kept), [filter](const ItemData& item) {
        // An item whose attribute or rarity number has no bit is dropped here, even if that group
        // is fully set.
        return HasAttributeBit(filter, int(item.GetEquipMaterialAttribute())) && HasRarityBit(filter, int(item.rarity));
    });
    return kept;
}

std::vector<ItemData>& FilterSortUtil::GetSortItemList(std::vector<ItemData>& itemList) {
    std::ranges::stable_sort(itemList,
                             [](const ItemData& a, const ItemData& b) { return CompareSortItemCategory(a, b) < 0; });
    // The chain sorts smallest first, so one reversal turns all three keys round together.
    // Category order and rarity pairs 2/3, 1/5, 2/4 sort to 1/5, 2/3, 2/4 and end as 2/4, 2/3,
    // 1/5. Items with the same id also swap their input order.
    std::ranges::reverse(itemList);
    return itemList;
}

int FilterSortUtil::CompareSortItemId(const ItemData& a, const ItemData& b) {
    return Compare(a.id, b.id);
}

int FilterSortUtil::CompareSortItemRarity(const ItemData& a, const ItemData& b) {
    const int byRarity = Compare(int(a.rarity), int(b.rarity));
    return byRarity != 0 ? byRarity : CompareSortItemId(a, b);
}

int FilterSortUtil::CompareSortItemCategory(const ItemData& a, const ItemData& b) {
    const int byCategory = Compare(a.sortIndex, b.sortIndex);
    return byCategory != 0 ? byCategory : CompareSortItemRarity(a, b);
}

// Practice opponents.

FilterSortUtil::MatchItems FilterSortUtil::SetMatchFriendFilterSort(const MatchItems& matchItemList, UnitSortType sort,
                                                                    int filterFlg, int sortOrder) {
    // The negative value has to be replaced before filtering, because SetMatchItemFilter reads its
    // argument as plain bits.
    const int filter = filterFlg < 0 ? Flg::PracticeMatchFriendAll : filterFlg;
    return SetMatchItemSort(SetMatchItemFilter(matchItemList, filter), sort, sortOrder > 0);
}

FilterSortUtil::MatchItems FilterSortUtil::SetMatchItemFilter(const MatchItems& matchItemList, int filter) {
    if (filter == Flg::PracticeMatchFriendAll) {
        return matchItemList;
    }
    // A fully set group is not tested at all, so a leader whose value has no bit of its own is not
    // lost to it.
    const bool allAttributes = HasAll(filter, Flg::AttributeAll);
    const bool allRarities = HasAll(filter, Flg::RarityAll);
    MatchItems kept;
    for (const auto& item : matchItemList) {
        const AreaFightLeaderParam* leader = item ? item->LeaderData().get() : nullptr;
        // A null item or one without a leader has nothing to test, so it stays only while neither
        // group is narrowed. SetFriendFilter is stricter and drops such entries under any filter
        // but the full one.
        const bool passes = leader ? (allAttributes || AttributeTypeFilter(*leader, filter)) &&
                                         (allRarities || RarityFilter(*leader, filter))
                                   : allAttributes && allRarities;
        if (passes) {
            kept.push_back(item);
        }
    }
    return kept;
}

FilterSortUtil::MatchItems FilterSortUtil::SetMatchItemSort(const MatchItems& unitList, UnitSortType sort,
                                                            bool ascendingOrder) {
    using Compared = int (*)(const PracticeMatch::MatchItem&, const PracticeMatch::MatchItem&);
    const Compared compare = sort == UnitSortType::Record   ? &MatchItemCompareByRecord
                             : sort == UnitSortType::Rarity ? &MatchItemCompareByRare
                                                            : nullptr;
    MatchItems sorted =
        SortNullsLast(unitList, [compare](const auto& a, const auto& b) { return compare && compare(a, b) < 0; });
    if (ascendingOrder) {
        // Reversed, the null entries stay last.
        const auto nulls = std::ranges::find(sorted, nullptr);
        std::reverse(sorted.begin(), nulls);
    }
    return sorted;
}

int FilterSortUtil::MatchItemCompareByRare(const PracticeMatch::MatchItem& a, const PracticeMatch::MatchItem& b) {
    const AreaFightLeaderParam* leaderA = a.LeaderData().get();
    const AreaFightLeaderParam* leaderB = b.LeaderData().get();
    // Opponents without a leader count as 1 against 0, so they follow those with one and tie among
    // themselves. Once SetMatchItemSort reverses the list, they come first within a tie.
    if (!leaderA || !leaderB) {
        return Compare(leaderA ? 0 : 1, leaderB ? 0 : 1);
    }
    return CompareByRare(*leaderA, *leaderB);
}

int FilterSortUtil::MatchItemCompareByRecord(const PracticeMatch::MatchItem& a, const PracticeMatch::MatchItem& b) {
    const int byWins = Compare(a.UserData().winCount, b.UserData().winCount);
    return byWins != 0 ? byWins : MatchItemCompareByLose(a, b);
}

int FilterSortUtil::MatchItemCompareByLose(const PracticeMatch::MatchItem& a, const PracticeMatch::MatchItem& b) {
    // The arguments are swapped so that more losses rank lower, as fewer wins do. With 10 wins
    // each, 2 losses against 7 gives Compare(7, 2), which is 1: the opponent with 2 losses comes
    // later, and first once the list is reversed.
    const int byLosses = Compare(b.UserData().loseCount, a.UserData().loseCount);
    return byLosses != 0 ? byLosses : MatchItemCompareByRare(a, b);
}

} // namespace drevan
