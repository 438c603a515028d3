#pragma once

#include "lists/sorting/friend_sort_type.h"
#include "lists/sorting/unit_filter_flg.h"
#include "units/enums/unit_sort_type.h"

#include <memory>
#include <string>
#include <vector>

namespace drevan {

class AreaFightLeaderParam;
class AreaFightSupportParam;
class CharaParam;
class CharaParamBase;
class ItemData;
class WardData;
enum class InvasionListSortType;
enum class InvasionListType;
struct FriendData;

namespace PracticeMatch {
struct MatchItem;
}

/// The filters and orders of every list of units, friends, items and practice opponents. A list screen keeps no
/// such state: it passes the filter of its list and the saved sort key and order, and shows what comes back.
///
/// `ascendingOrder` true puts the largest key first; the entry points pass it for the saved order 1. A null entry
/// always ends a sorted list. The argument is never changed.
class FilterSortUtil {
public:
    template <class T>
    using Records = std::vector<std::shared_ptr<T>>;
    using Units = Records<CharaParam>;
    using BaseUnits = Records<CharaParamBase>;
    using Leaders = Records<AreaFightLeaderParam>;
    using Supporters = Records<AreaFightSupportParam>;
    using Friends = Records<FriendData>;
    using MatchItems = Records<PracticeMatch::MatchItem>;
    /// (a, b) -> negative when a comes first, 0 when they tie, positive when b does.
    using Comparison = int (*)(const CharaParamBase& a, const CharaParamBase& b);

    // Unit lists. A negative filter stands for the list's all value.

    static Units GetSortFilterUnitList(const Units& unitList, UnitSortType sortType, int filterFlg, int sortOrder);
    /// The same result: the filter does not tell unit lists from order lists.
    static Units GetSortFilterNotUnitTypeUnitList(const Units& unitList, UnitSortType sortType, int filterFlg,
                                                  int sortOrder);
    static BaseUnits GetSortFilterBaseList(const BaseUnits& unitList, UnitSortType sortType, int filterFlg,
                                           bool unitTypeFilter, int sortOrder);
    static Leaders GetSortFilterAreaFightLeaderList(const Leaders& unitList, UnitSortType sortType, int filterFlg,
                                                    int sortOrder);
    static Supporters GetSortFilterAreaFightSupportList(const Supporters& unitList, UnitSortType sortType,
                                                        int filterFlg, int sortOrder);
    /// The caption of the sort button.
    static std::string GetSortTypeName(UnitSortType sortType);
    static std::string GetSortTypeName(FriendSortType sortType);

    static Units SetUnitFilterSort(const Units& unitList, int filter, UnitSortType sort, bool ascendingOrder,
                                   bool isUnitType);
    /// `isUnitType` is not consulted.
    static Units SetUnitFilter(const Units& unitList, int filter, bool isUnitType);
    static BaseUnits SetUnitFilter(const BaseUnits& unitList, int filter, bool isUnitType);
    static Leaders SetUnitFilter(const Leaders& unitList, int filter, bool isUnitType);
    static Supporters SetUnitFilter(const Supporters& unitList, int filter, bool isUnitType);
    static Units SetUnitSort(const Units& unitList, UnitSortType sort, bool ascendingOrder);
    static BaseUnits SetUnitSort(const BaseUnits& unitList, UnitSortType sort, bool ascendingOrder);
    static Leaders SetUnitSort(const Leaders& unitList, UnitSortType sort, bool ascendingOrder);
    static Supporters SetUnitSort(const Supporters& unitList, UnitSortType sort, bool ascendingOrder);

    // The tests of single groups, whatever the rest of the filter holds.

    static bool AttributeTypeFilter(const CharaParamBase& unit, int filter);
    static bool RarityFilter(const CharaParamBase& unit, int filter);
    static bool ProduceTypeFilter(const CharaParamBase& unit, int filter);
    static bool WeaponTypeFilter(const CharaParamBase& unit, int filter);
    static bool ResonanceAbilityFilter(const AreaFightSupportParam& supporter, int filter);
    static bool AbilityFilter(const AreaFightSupportParam& supporter, int filter);

    /// That of a key from `Race` to `MultiAtk`; null for any other.
    static Comparison GetComparison(UnitSortType sort);
    static int CompareByRace(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByAttribute(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByAP(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByLevel(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByHp(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByAtk(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByDef(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByEnergy(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByBrd(const CharaParamBase& a, const CharaParamBase& b) { return CompareByEnergy(a, b); }
    static int CompareByRare(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByGetTime(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByFavorite(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByResonance(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByGroup(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByListNo(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByIsOrder(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByBuildeupCount(const CharaParamBase& a, const CharaParamBase& b);
    /// The fastest first.
    static int CompareByAtkSpeed(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByMoveSpeed(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByRange(const CharaParamBase& a, const CharaParamBase& b);
    static int CompareByMultiAtkNum(const CharaParamBase& a, const CharaParamBase& b);
    /// The master unit, then `CompareSortUnitLv`.
    static int CompareSortUnitId(const CharaParamBase& a, const CharaParamBase& b);
    /// The picture-book number, the higher level, then the serial: equal only for the same unit.
    static int CompareSortUnitLv(const CharaParamBase& a, const CharaParamBase& b);

    // Friends. A friend without a leader fails a narrowed filter and ends a sort by its leader.

    static Friends SetFriendFilterSort(const Friends& friendList, int filter, FriendSortType sort, bool ascendingOrder);
    /// Both groups are always tested, so a filter without an attribute or a rarity keeps nobody.
    static Friends SetFriendFilter(const Friends& friendList, int filter);
    /// Equal keys keep their order; the list is not reversed afterwards.
    static Friends SetfriendSort(const Friends& unitList, FriendSortType sort, bool ascendingOrder);

    // Items.

    /// Ordered by id, then filtered.
    static std::vector<ItemData> GetFilterItemList(const std::vector<ItemData>& itemList, int filterFlg);
    /// Narrowed by the equipment material's attribute and the rarity; both are tested once anything is off.
    static std::vector<ItemData> SetItemFilter(const std::vector<ItemData>& itemList, int filter);
    /// In place: the largest category order first, within it the highest rarity, then the largest id.
    static std::vector<ItemData>& GetSortItemList(std::vector<ItemData>& itemList);
    static int CompareSortItemId(const ItemData& a, const ItemData& b);
    static int CompareSortItemCategory(const ItemData& a, const ItemData& b);
    static int CompareSortItemRarity(const ItemData& a, const ItemData& b);

    // Practice opponents. A negative filter stands for `PracticeMatchFriendAll`.

    static MatchItems SetMatchFriendFilterSort(const MatchItems& matchItemList, UnitSortType sort, int filterFlg,
                                               int sortOrder);
    static MatchItems SetMatchItemFilter(const MatchItems& matchItemList, int filter);
    /// By `Record` or `Rarity`; any other key keeps the order.
    static MatchItems SetMatchItemSort(const MatchItems& unitList, UnitSortType sort, bool ascendingOrder);
    static int MatchItemCompareByRare(const PracticeMatch::MatchItem& a, const PracticeMatch::MatchItem& b);
    /// Fewer wins first, then `MatchItemCompareByLose`.
    static int MatchItemCompareByRecord(const PracticeMatch::MatchItem& a, const PracticeMatch::MatchItem& b);
    /// More losses first, then `MatchItemCompareByRare`.
    static int MatchItemCompareByLose(const PracticeMatch::MatchItem& a, const PracticeMatch::MatchItem& b);

    // Invasion wards. `Best` orders each kind of list by its own chain of keys; every other key orders by one ward
    // value. Each chain ends with the ward number, so no two wards tie. Null wards are dropped.

    using Wards = Records<WardData>;
    using WardComparison = int (*)(const WardData& a, const WardData& b);

    /// Each comparison puts the smaller value and the ward without a flag first; `reversed`, for a list's stored order
    /// 1 (descending, the default), turns the whole list round, so that the flagged and the larger come first.
    static Wards SetWardSort(const Wards& wardList, InvasionListSortType sortType, bool reversed,
                             InvasionListType listType);
    /// Sorted by the `Best` chain of the list; a battle-plan list keeps its order.
    static Wards GetBestList(Wards wardList, InvasionListType listType);
    static std::string GetSortTypeName(InvasionListSortType sortType);
    // Flags count 1 when set: `CompareByOrderBest` puts unfinished dispatches first, and so on.
    static int CompareByOrderBest(const WardData& a, const WardData& b);
    /// The player's side's best ward after the others.
    static int CompareByOrderBestWardNumber(const WardData& a, const WardData& b);
    static int CompareByOrderPossible(const WardData& a, const WardData& b);
    static int CompareByOrder(const WardData& a, const WardData& b);
    static int CompareByAreaEffect(const WardData& a, const WardData& b);
    static int CompareByInvasion(const WardData& a, const WardData& b);
    static int CompareByAreaNumber(const WardData& a, const WardData& b);
    static int CompareByRescueBest(const WardData& a, const WardData& b);
    static int CompareByAreaEffectForRescue(const WardData& a, const WardData& b);
    /// Fewer captives first; none count while no rescue is ready.
    static int CompareByCapture(const WardData& a, const WardData& b);
    static int CompareByEventBest(const WardData& a, const WardData& b);
    static int CompareByEventBestWardNumber(const WardData& a, const WardData& b);
    static int CompareByAreaEffectForEvent(const WardData& a, const WardData& b);
    static int CompareByEventNum(const WardData& a, const WardData& b);
    /// The raid with more HP left first; a ward without a raid counts as none left.
    static int CompareByRaidBest(const WardData& a, const WardData& b);
    static int CompareByRaidBestWardNumber(const WardData& a, const WardData& b);
    /// The first captive's escape, 0 while no rescue is ready.
    static int CompareByRescueTime(const WardData& a, const WardData& b);
    /// The raid boss's next action, 0 for a ward without a raid.
    static int CompareByActionTime(const WardData& a, const WardData& b);
    static int CompareByOrderDifficulty(const WardData& a, const WardData& b);
};

} // namespace drevan
