/*
 * Filters unit lists by a bit mask and sorts them by a key looked up in one table. An entry point
 * replaces a negative mask with the full one of its list, SetUnitFilter drops the units whose bits
 * are missing, and SetUnitSort orders the rest. Sort and the public CompareBy functions both read
 * a unit through its row in kSortKeys, so the two agree on the order. The results are new vectors
 * that share the units with the list passed in.
 */
#include "lists/sorting/filter_sort_util.h"

#include "data/text/localize.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"

#include <algorithm>
#include <array>
#include <compare>

namespace drevan {

namespace {

using Flg = UnitFilterFlg;

/// -1, 0 or 1. Keys are compared, not subtracted, so that far-apart values cannot wrap into the wrong order.
template <class T>
int Compare(const T& a, const T& b) {
    const std::strong_ordering order = a <=> b;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool HasAll(int filter, int group) {
    return (filter & group) == group;
}

bool HasBit(int filter, int bit) {
    return (filter & bit) != 0;
}

/// The type, attribute and rarity groups, which every unit list has. A complete group lets everybody through.
bool PassesBaseFilter(const CharaParamBase* unit, int filter) {
    const bool allTypes = HasAll(filter, Flg::TypeAll);
    const bool allAttributes = HasAll(filter, Flg::AttributeAll);
    const bool allRarities = HasAll(filter, Flg::RarityAll);
    // A null entry has no type, attribute or rarity to test, so it stays only while all three
    // groups are complete.
    if (!unit) {
        return allTypes && allAttributes && allRarities;
    }
    // Groups are joined by and, the bits within one by or: with two rarities chosen, a unit needs
    // either of them and must still pass the other groups.
    return (allTypes || FilterSortUtil::ProduceTypeFilter(*unit, filter)) &&
           (allAttributes || FilterSortUtil::AttributeTypeFilter(*unit, filter)) &&
           (allRarities || FilterSortUtil::RarityFilter(*unit, filter));
}

template <class T, class Test>
std::vector<std::shared_ptr<T>> Keep(const std::vector<std::shared_ptr<T>>& list, Test test) {
    std::vector<std::shared_ptr<T>> kept;
    kept.reserve(list.size());
    std::ranges::copy_if(list, std::back_inserter(kept), test);
    return kept;
}

template <class T>
std::vector<std::shared_ptr<T>> BaseFilter(const std::vector<std::shared_ptr<T>>& list, int filter) {
    if (filter == Flg::UnitAll) {
        return list;
    }
    return Keep(list, [filter](const auto& unit) { return PassesBaseFilter(unit.get(), filter); });
}

// A negative filter becomes the full mask of the list in question. Zero is a real filter with no
// bits set and is passed on as it is.
int FilterOr(int filterFlg, int all) {
    return filterFlg < 0 ? all : filterFlg;
}

/// A key as read by the comparisons below.
using Unit = const CharaParamBase&;

// The key of each sort. The attack speed is negated: the fastest comes first.
constexpr auto kKind = [](Unit u) { return int(u.kind()); };
constexpr auto kAttribute = [](Unit u) { return int(u.attribute()); };
constexpr auto kAp = [](Unit u) { return u.dispAp(); };
constexpr auto kLevel = [](Unit u) { return u.level; };
constexpr auto kHp = [](Unit u) { return u.dispHp(); };
constexpr auto kAtk = [](Unit u) { return u.dispAtk(); };
constexpr auto kDef = [](Unit u) { return u.dispDef(); };
constexpr auto kEnergy = [](Unit u) { return u.dispBrd(); };
constexpr auto kRarity = [](Unit u) { return int(u.rarity()); };
constexpr auto kGetTime = [](Unit u) { return u.getUtcTime; };
constexpr auto kFavorite = [](Unit u) { return u.IsFavorite() ? 1 : 0; };
constexpr auto kResonance = [](Unit u) { return u.unitInfo->resonanceCount; };
constexpr auto kGroup = [](Unit u) { return u.characterGroup(); };
constexpr auto kListNo = [](Unit u) { return u.pb_id; };
constexpr auto kIsOrder = [](Unit u) { return u.masterInfo->IsOrder() ? 1 : 0; };
constexpr auto kBuildupCount = [](Unit u) { return u.weaponLevel; };
// Widening comes before the minus, so even the lowest 32-bit value can be negated. Speeds 120 and
// 100 become -120 and -100, which puts 120 first.
constexpr auto kAtkSpeed = [](Unit u) { return -int64_t{u.dispAtkSpeed()}; };
constexpr auto kMoveSpeed = [](Unit u) { return u.dispMoveSpeed(); };
constexpr auto kRange = [](Unit u) { return u.dispRange(); };
constexpr auto kMultiAtk = [](Unit u) { return u.dispMultiAtkNum(); };

/// Every key that a sort reads of a unit, in the order it reads them: the sort's own, the rarity that follows the order
/// flag, then the tie-break of master unit, book number, level (the highest first) and serial. A key that the
/// tie-break skips is 0 for every unit. Compared whole, two units' keys order them as the sort does.
struct SortKeys {
    int64_t own = 0;
    int64_t rarity = 0;
    int64_t unit = 0;
    int64_t number = 0;
    int64_t level = 0;
    int64_t serial = 0;

    // The defaulted comparison goes through the members in the order they are declared, so moving
    // a field changes the sorts. Two units with own 50 and rarity 0 are settled by unit: 7 comes
    // before 9, whatever their levels are.
    auto operator<=>(const SortKeys&) const = default;
};

/// The keys of a sort by `Key`, its ties broken by `Next`: the master unit and then `CompareSortUnitLv`, or that alone,
/// or the rarity and then both.
template <auto Key, auto Next = &FilterSortUtil::CompareSortUnitId>
SortKeys KeysBy(Unit u) {
    // The level is stored negated so that the higher one compares as smaller: 80 gives -80, which
    // comes before -50. The braces reject a key type that would need narrowing to int64_t.
    SortKeys keys{.own = int64_t{Key(u)}, .number = u.pb_id, .level = -int64_t{u.level}, .serial = u.id};
    // Next is not called here; its address only selects which fields are filled. With
    // CompareSortUnitLv the unit field stays 0 on both sides, so equal own keys go straight on to
    // the book number.
    if constexpr (Next != &FilterSortUtil::CompareSortUnitLv) {
        keys.unit = u.charaId();
    }
    if constexpr (Next == &FilterSortUtil::CompareByRare) {
        keys.rarity = kRarity(u);
    }
    return keys;
}

struct SortKey {
    UnitSortType type;
    const char* caption;
    FilterSortUtil::Comparison compare;
    SortKeys (*keys)(Unit);
};

// Rows are found by type, so their order here is free, but the array size must follow their
// number: too small fails to compile, too large leaves an empty row with a null caption. A new
// sort needs a row and a CompareBy function that passes the same type to ByKeys.
constexpr std::array<SortKey, 22> kSortKeys{{
    {UnitSortType::None, "HO_SOT_01", nullptr, nullptr},
    {UnitSortType::Race, "HO_SOT_06", &FilterSortUtil::CompareByRace, &KeysBy<kKind>},
    {UnitSortType::Attribute, "HO_SOT_64", &FilterSortUtil::CompareByAttribute, &KeysBy<kAttribute>},
    {UnitSortType::AP, "HO_PRM_03", &FilterSortUtil::CompareByAP, &KeysBy<kAp>},
    {UnitSortType::Level, "HO_SOT_31", &FilterSortUtil::CompareByLevel, &KeysBy<kLevel>},
    {UnitSortType::HP, "HO_SOT_65", &FilterSortUtil::CompareByHp, &KeysBy<kHp>},
    {UnitSortType::Atk, "HO_SOT_66", &FilterSortUtil::CompareByAtk, &KeysBy<kAtk>},
    {UnitSortType::Def, "HO_SOT_67", &FilterSortUtil::CompareByDef, &KeysBy<kDef>},
    {UnitSortType::Energy, "HO_SOT_73", &FilterSortUtil::CompareByEnergy, &KeysBy<kEnergy>},
    {UnitSortType::Rarity, "HO_SOT_05", &FilterSortUtil::CompareByRare, &KeysBy<kRarity>},
    {UnitSortType::Purchase, "HO_SOT_07", &FilterSortUtil::CompareByGetTime,
     &KeysBy<kGetTime, &FilterSortUtil::CompareSortUnitLv>},
    {UnitSortType::Favorite, "HO_SOT_08", &FilterSortUtil::CompareByFavorite, &KeysBy<kFavorite>},
    {UnitSortType::Resonance, "HO_DETAIL_06", &FilterSortUtil::CompareByResonance, &KeysBy<kResonance>},
    {UnitSortType::Group, "HO_SOT_11", &FilterSortUtil::CompareByGroup, &KeysBy<kGroup>},
    {UnitSortType::No, "HO_SOT_12", &FilterSortUtil::CompareByListNo, &KeysBy<kListNo>},
    {UnitSortType::Order, "HO_SOT_68", &FilterSortUtil::CompareByIsOrder,
     &KeysBy<kIsOrder, &FilterSortUtil::CompareByRare>},
    {UnitSortType::BuildupCount, "HO_SOT_74", &FilterSortUtil::CompareByBuildeupCount, &KeysBy<kBuildupCount>},
    {UnitSortType::AtkSpeed, "HO_CONFLICT_PRM_01", &FilterSortUtil::CompareByAtkSpeed, &KeysBy<kAtkSpeed>},
    {UnitSortType::MoveSpeed, "HO_CONFLICT_PRM_03", &FilterSortUtil::CompareByMoveSpeed, &KeysBy<kMoveSpeed>},
    {UnitSortType::Range, "HO_CONFLICT_PRM_05", &FilterSortUtil::CompareByRange, &KeysBy<kRange>},
    {UnitSortType::MultiAtk, "HO_CONFLICT_PRM_06", &FilterSortUtil::CompareByMultiAtkNum, &KeysBy<kMultiAtk>},
    {UnitSortType::Record, "HO_SOT_97", nullptr, nullptr},
}};

// Being constexpr, it serves ByKeys at compile time as well as the run-time lookups, which test
// for the null that a value without a row gives.
constexpr const SortKey* FindSortKey(UnitSortType sort) {
    const auto found = std::ranges::find(kSortKeys, sort, &SortKey::type);
    return found == kSortKeys.end() ? nullptr : &*found;
}

/// The comparison of a sort, from its keys in `kSortKeys`.
template <UnitSortType Sort>
int ByKeys(Unit a, Unit b) {
    constexpr auto keys = FindSortKey(Sort)->keys;
    return Compare(keys(a), keys(b));
}

/// Sorts the units, reverses them for `ascendingOrder`, and puts the null entries last in their own order. Each
/// unit's keys are read once rather than at each of the n log n comparisons, and the sort moves them, not the units.
template <class T>
std::vector<std::shared_ptr<T>> Sort(const std::vector<std::shared_ptr<T>>& list, UnitSortType sort,
                                     bool ascendingOrder) {
    std::vector<std::shared_ptr<T>> sorted;
    sorted.reserve(list.size());
    // Null entries are left out on both branches, since a key reader takes a reference. None,
    // Record and values without a row take the else branch and keep the list's order.
    if (const SortKey* key = FindSortKey(sort); key && key->keys) {
        // The pairs point at the shared pointers inside the list, so it must not change until the
        // copies are made below.
        std::vector<std::pair<SortKeys, const std::shared_ptr<T>*>> keyed;
        keyed.reserve(list.size());
        for (const std::shared_ptr<T>& unit : list) {
            if (unit) {
                keyed.emplace_back(key->keys(*unit), &unit);
            }
        }
        // The projection returns a reference, so the keys are not copied at each comparison. Being
        // stable, the sort leaves units with identical keys, the serial included, in list order.
        std::ranges::stable_sort(keyed, {}, [](const auto& entry) -> const SortKeys& { return entry.first; });
        for (const auto& entry : keyed) {
            sorted.push_back(*entry.second);
        }
    } else {
        std::ranges::copy_if(list, std::back_inserter(sorted), [](const auto& unit) { return unit != nullptr; });
    }
    // The whole result is turned round, tie-breaks included, and so is a list that had no key to
    // sort by. Levels 10, 30 and 20 are sorted to 10, 20, 30 and leave here as 30, 20, 10. Doing
    // this before the resize keeps the null entries at the end.
    if (ascendingOrder) {
        std::ranges::reverse(sorted);
    }
    // Growing the vector adds empty pointers: a list of five with two nulls has three units here
    // and gets two nulls back.
    sorted.resize(list.size()); // the null entries
    return sorted;
}

} // namespace

// Entry points.

FilterSortUtil::Units FilterSortUtil::GetSortFilterUnitList(const Units& unitList, UnitSortType sortType, int filterFlg,
                                                            int sortOrder) {
    // A sortOrder above 0 asks for the reversed list; 0 and negative values both give the plain
    // order.
    return SetUnitFilterSort(unitList, FilterOr(filterFlg, Flg::UnitAll), sortType, sortOrder > 0, true);
}

FilterSortUtil::Units FilterSortUtil::GetSortFilterNotUnitTypeUnitList(const Units& unitList, UnitSortType sortType,
                                                                       int filterFlg, int sortOrder) {
    return SetUnitFilterSort(unitList, FilterOr(filterFlg, Flg::UnitAll), sortType, sortOrder > 0, false);
}

FilterSortUtil::BaseUnits FilterSortUtil::GetSortFilterBaseList(const BaseUnits& unitList, UnitSortType sortType,
                                                                int filterFlg, bool unitTypeFilter, int sortOrder) {
    return SetUnitSort(SetUnitFilter(unitList, FilterOr(filterFlg, Flg::UnitAll), unitTypeFilter), sortType,
                       sortOrder > 0);
}

FilterSortUtil::Leaders FilterSortUtil::GetSortFilterAreaFightLeaderList(const Leaders& unitList, UnitSortType sortType,
                                                                         int filterFlg, int sortOrder) {
    return SetUnitSort(SetUnitFilter(unitList, FilterOr(filterFlg, Flg::AreaFightLeaderAll), true), sortType,
                       sortOrder > 0);
}

FilterSortUtil::Supporters FilterSortUtil::GetSortFilterAreaFightSupportList(const Supporters& unitList,
                                                                             UnitSortType sortType, int filterFlg,
                                                                             int sortOrder) {
    return SetUnitSort(SetUnitFilter(unitList, FilterOr(filterFlg, Flg::SupportAll), true), sortType, sortOrder > 0);
}

std::string FilterSortUtil::GetSortTypeName(UnitSortType sortType) {
    const SortKey* key = FindSortKey(sortType);
    return GetLocalizedString(key ? key->caption : "HO_SOT_01");
}

FilterSortUtil::Units FilterSortUtil::SetUnitFilterSort(const Units& unitList, int filter, UnitSortType sort,
                                                        bool ascendingOrder, bool isUnitType) {
    return SetUnitSort(SetUnitFilter(unitList, filter, isUnitType), sort, ascendingOrder);
}

// Filters.

FilterSortUtil::Units FilterSortUtil::SetUnitFilter(const Units& unitList, int filter, bool /*isUnitType*/) {
    return BaseFilter(unitList, filter);
}

FilterSortUtil::BaseUnits FilterSortUtil::SetUnitFilter(const BaseUnits& unitList, int filter, bool /*isUnitType*/) {
    return BaseFilter(unitList, filter);
}

FilterSortUtil::Leaders FilterSortUtil::SetUnitFilter(const Leaders& unitList, int filter, bool /*isUnitType*/) {
    Leaders list = BaseFilter(unitList, filter);
    // A complete weapon group ends the work here, with no table lookups and with null entries as
    // BaseFilter left them. An incomplete one drops them.
    if (HasAll(filter, Flg::WeaponTypeAll)) {
        return list;
    }
    return Keep(list, [filter](const auto& leader) { return leader && WeaponTypeFilter(*leader, filter); });
}

FilterSortUtil::Supporters FilterSortUtil::SetUnitFilter(const Supporters& unitList, int filter, bool /*isUnitType*/) {
    Supporters list = BaseFilter(unitList, filter);
    const bool allResonance = HasAll(filter, Flg::ResonanceAbilityAll);
    const bool allAbilities = HasAll(filter, Flg::AbilityAll);
    // A single complete group switches off only its own test below; the supporter must still pass
    // the other. Null entries are dropped as soon as either is incomplete.
    if (allResonance && allAbilities) {
        return list;
    }
    return Keep(list, [=](const auto& supporter) {
        return supporter && (allResonance || ResonanceAbilityFilter(*supporter, filter)) &&
               (allAbilities || AbilityFilter(*supporter, filter));
    });
}

bool FilterSortUtil::AttributeTypeFilter(const CharaParamBase& unit, int filter) {
    // Attribute bits start at bit 0, so attribute 3 tests 1 << 3, which is 8. The rarity and type
    // filters shift their own start flag instead.
    return HasBit(filter, 1 << int(unit.attribute()));
}

bool FilterSortUtil::RarityFilter(const CharaParamBase& unit, int filter) {
    return HasBit(filter, Flg::RarityStart << int(unit.rarity()));
}

bool FilterSortUtil::ProduceTypeFilter(const CharaParamBase& unit, int filter) {
    return HasBit(filter, Flg::TypeUnitStart << int(unit.masterInfo->produceType));
}

bool FilterSortUtil::WeaponTypeFilter(const CharaParamBase& unit, int filter) {
    // Collects a bit for each basic attribute, Vestrel to Esquill inclusive, that the tables match
    // with the weapon's own. A weapon matched with two passes when either bit is in the filter, so
    // the loop does not stop at the first; one matched with none answers to WeaponTypeNone.
    int covered = 0;
    const int attribute = int(unit.weapon.attrib());
    for (int basic = int(WeaponAttribute::Vestrel); basic <= int(WeaponAttribute::Esquill); ++basic) {
        if (MasterData().GetWeaponAttr(basic, attribute)) {
            covered |= Flg::WeaponTypeStart << basic;
        }
    }
    return HasBit(filter, covered != 0 ? covered : Flg::WeaponTypeNone);
}

bool FilterSortUtil::ResonanceAbilityFilter(const AreaFightSupportParam& supporter, int filter) {
    // A weapon without a resonance ability, or one that the tables lack, is of neither kind.
    const auto attachment = MasterData().GetAttachmentInfo(supporter.weapon.resonanceAreaFightAttachmentId());
    const auto ability = attachment ? MasterData().GetAbilityInfo(attachment->param) : nullptr;
    // False whatever the filter says, so such a supporter is listed only while the resonance group
    // is complete and this test is skipped.
    if (!ability) {
        return false;
    }
    return HasBit(filter, ability->IsFormation() ? Flg::FormationResonanceAbility : Flg::OtherResonanceAbility);
}

bool FilterSortUtil::AbilityFilter(const AreaFightSupportParam& supporter, int filter) {
    int targets = 0;
    for (const auto& slot : supporter.weapon.equipAreaFightAttachments()) {
        const auto attachment = MasterData().GetAttachmentInfo(slot.attachmentId);
        if (const auto ability = attachment ? MasterData().GetAbilityInfo(attachment->param) : nullptr) {
            targets |= ability->GetWeaponAtterTargetFilterFlg();
        }
    }
    // NoneAbility counts only when it stands alone. If one slot gives NoneAbility and another a
    // target flag, the target flag is what remains, and the supporter is not found under
    // NoneAbility.
    if (targets != Flg::NoneAbility) {
        targets &= ~Flg::NoneAbility;
    }
    return HasBit(filter, targets);
}

// Sorts.

FilterSortUtil::Units FilterSortUtil::SetUnitSort(const Units& unitList, UnitSortType sort, bool ascendingOrder) {
    return Sort(unitList, sort, ascendingOrder);
}

FilterSortUtil::BaseUnits FilterSortUtil::SetUnitSort(const BaseUnits& unitList, UnitSortType sort,
                                                      bool ascendingOrder) {
    return Sort(unitList, sort, ascendingOrder);
}

FilterSortUtil::Leaders FilterSortUtil::SetUnitSort(const Leaders& unitList, UnitSortType sort, bool ascendingOrder) {
    return Sort(unitList, sort, ascendingOrder);
}

FilterSortUtil::Supporters FilterSortUtil::SetUnitSort(const Supporters& unitList, UnitSortType sort,
                                                       bool ascendingOrder) {
    return Sort(unitList, sort, ascendingOrder);
}

FilterSortUtil::Comparison FilterSortUtil::GetComparison(UnitSortType sort) {
    const SortKey* key = FindSortKey(sort);
    // None and Record give null too, although they have rows, so the result must be checked before
    // it is called.
    return key ? key->compare : nullptr;
}

// Each sort's comparison.

int FilterSortUtil::CompareByRace(Unit a, Unit b) {
    // A negative result puts a before b. This is the order before any reversal; the functions
    // below differ only in the sort they name.
    return ByKeys<UnitSortType::Race>(a, b);
}

int FilterSortUtil::CompareByAttribute(Unit a, Unit b) {
    return ByKeys<UnitSortType::Attribute>(a, b);
}

int FilterSortUtil::CompareByAP(Unit a, Unit b) {
    return ByKeys<UnitSortType::AP>(a, b);
}

int FilterSortUtil::CompareByLevel(Unit a, Unit b) {
    return ByKeys<UnitSortType::Level>(a, b);
}

int FilterSortUtil::CompareByHp(Unit a, Unit b) {
    return ByKeys<UnitSortType::HP>(a, b);
}

int FilterSortUtil::CompareByAtk(Unit a, Unit b) {
    return ByKeys<UnitSortType::Atk>(a, b);
}

int FilterSortUtil::CompareByDef(Unit a, Unit b) {
    return ByKeys<UnitSortType::Def>(a, b);
}

int FilterSortUtil::CompareByEnergy(Unit a, Unit b) {
    return ByKeys<UnitSortType::Energy>(a, b);
}

int FilterSortUtil::CompareByRare(Unit a, Unit b) {
    return ByKeys<UnitSortType::Rarity>(a, b);
}

// Units obtained at the same time go by book number next, without comparing the master unit.
int FilterSortUtil::CompareByGetTime(Unit a, Unit b) {
    return ByKeys<UnitSortType::Purchase>(a, b);
}

int FilterSortUtil::CompareByFavorite(Unit a, Unit b) {
    return ByKeys<UnitSortType::Favorite>(a, b);
}

int FilterSortUtil::CompareByResonance(Unit a, Unit b) {
    return ByKeys<UnitSortType::Resonance>(a, b);
}

int FilterSortUtil::CompareByGroup(Unit a, Unit b) {
    return ByKeys<UnitSortType::Group>(a, b);
}

int FilterSortUtil::CompareByListNo(Unit a, Unit b) {
    return ByKeys<UnitSortType::No>(a, b);
}

// Units without the order flag come first. Within either half rarity decides before the master
// unit: rarity 2 comes before 3, even if its master unit has the higher number.
int FilterSortUtil::CompareByIsOrder(Unit a, Unit b) {
    return ByKeys<UnitSortType::Order>(a, b);
}

int FilterSortUtil::CompareByBuildeupCount(Unit a, Unit b) {
    return ByKeys<UnitSortType::BuildupCount>(a, b);
}

int FilterSortUtil::CompareByAtkSpeed(Unit a, Unit b) {
    return ByKeys<UnitSortType::AtkSpeed>(a, b);
}

int FilterSortUtil::CompareByMoveSpeed(Unit a, Unit b) {
    return ByKeys<UnitSortType::MoveSpeed>(a, b);
}

int FilterSortUtil::CompareByRange(Unit a, Unit b) {
    return ByKeys<UnitSortType::Range>(a, b);
}

int FilterSortUtil::CompareByMultiAtkNum(Unit a, Unit b) {
    return ByKeys<UnitSortType::MultiAtk>(a, b);
}

// The tie-break as a plain comparison. It has to match the unit, number, level and serial fields
// that KeysBy fills, so a change to one belongs in both.
int FilterSortUtil::CompareSortUnitId(const CharaParamBase& a, const CharaParamBase& b) {
    const int byUnit = Compare(a.charaId(), b.charaId());
    return byUnit != 0 ? byUnit : CompareSortUnitLv(a, b);
}

int FilterSortUtil::CompareSortUnitLv(const CharaParamBase& a, const CharaParamBase& b) {
    if (const int byNumber = Compare(a.pb_id, b.pb_id)) {
        return byNumber;
    }
    // The arguments are swapped to put the higher level first: with a at 80 and b at 50,
    // Compare(50, 80) is -1.
    if (const int byLevel = Compare(b.level, a.level)) {
        return byLevel;
    }
    return Compare(a.id, b.id);
}

} // namespace drevan
