#include "lists/sorting/filter_sort_util.h"

#include "areafight/units/area_fight_chara_param.h"
#include "battle/conditions/ability_info.h"
#include "data/master/master_data_holder.h"
#include "data/text/localize.h"
#include "units/attachments/attachment_info.h"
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
    if (!unit) {
        return allTypes && allAttributes && allRarities;
    }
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

/// Sorts the units, reverses them for `ascendingOrder`, and puts the null entries last in their own order.
template <class T>
std::vector<std::shared_ptr<T>> Sort(const std::vector<std::shared_ptr<T>>& list, UnitSortType sort,
                                     bool ascendingOrder) {
    std::vector<std::shared_ptr<T>> sorted;
    sorted.reserve(list.size());
    std::ranges::copy_if(list, std::back_inserter(sorted), [](const auto& unit) { return unit != nullptr; });
    if (const FilterSortUtil::Comparison compare = FilterSortUtil::GetComparison(sort)) {
        std::ranges::stable_sort(sorted, [compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    }
    if (ascendingOrder) {
        std::ranges::reverse(sorted);
    }
    sorted.resize(list.size()); // the null entries
    return sorted;
}

int FilterOr(int filterFlg, int all) {
    return filterFlg < 0 ? all : filterFlg;
}

// The comparisons of single keys, each followed by its tie-break.

template <auto Key, auto Next = &FilterSortUtil::CompareSortUnitId>
int By(const CharaParamBase& a, const CharaParamBase& b) {
    const int byKey = Compare(Key(a), Key(b));
    return byKey != 0 ? byKey : Next(a, b);
}

/// A key as read by the comparisons below.
using Unit = const CharaParamBase&;

struct SortKey {
    UnitSortType type;
    const char* caption;
    FilterSortUtil::Comparison compare;
};

const std::array<SortKey, 22> kSortKeys{{
    {UnitSortType::None, "HO_SOT_01", nullptr},
    {UnitSortType::Race, "HO_SOT_06", &FilterSortUtil::CompareByRace},
    {UnitSortType::Attribute, "HO_SOT_64", &FilterSortUtil::CompareByAttribute},
    {UnitSortType::AP, "HO_PRM_03", &FilterSortUtil::CompareByAP},
    {UnitSortType::Level, "HO_SOT_31", &FilterSortUtil::CompareByLevel},
    {UnitSortType::HP, "HO_SOT_65", &FilterSortUtil::CompareByHp},
    {UnitSortType::Atk, "HO_SOT_66", &FilterSortUtil::CompareByAtk},
    {UnitSortType::Def, "HO_SOT_67", &FilterSortUtil::CompareByDef},
    {UnitSortType::Energy, "HO_SOT_73", &FilterSortUtil::CompareByEnergy},
    {UnitSortType::Rarity, "HO_SOT_05", &FilterSortUtil::CompareByRare},
    {UnitSortType::Purchase, "HO_SOT_07", &FilterSortUtil::CompareByGetTime},
    {UnitSortType::Favorite, "HO_SOT_08", &FilterSortUtil::CompareByFavorite},
    {UnitSortType::Resonance, "HO_DETAIL_06", &FilterSortUtil::CompareByResonance},
    {UnitSortType::Group, "HO_SOT_11", &FilterSortUtil::CompareByGroup},
    {UnitSortType::No, "HO_SOT_12", &FilterSortUtil::CompareByListNo},
    {UnitSortType::Order, "HO_SOT_68", &FilterSortUtil::CompareByIsOrder},
    {UnitSortType::BuildupCount, "HO_SOT_74", &FilterSortUtil::CompareByBuildeupCount},
    {UnitSortType::AtkSpeed, "HO_CONFLICT_PRM_01", &FilterSortUtil::CompareByAtkSpeed},
    {UnitSortType::MoveSpeed, "HO_CONFLICT_PRM_03", &FilterSortUtil::CompareByMoveSpeed},
    {UnitSortType::Range, "HO_CONFLICT_PRM_05", &FilterSortUtil::CompareByRange},
    {UnitSortType::MultiAtk, "HO_CONFLICT_PRM_06", &FilterSortUtil::CompareByMultiAtkNum},
    {UnitSortType::Record, "HO_SOT_97", nullptr},
}};

const SortKey* FindSortKey(UnitSortType sort) {
    const auto found = std::ranges::find(kSortKeys, sort, &SortKey::type);
    return found == kSortKeys.end() ? nullptr : &*found;
}

} // namespace

// Entry points.

FilterSortUtil::Units FilterSortUtil::GetSortFilterUnitList(const Units& unitList, UnitSortType sortType, int filterFlg,
                                                            int sortOrder) {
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
    if (HasAll(filter, Flg::WeaponTypeAll)) {
        return list;
    }
    return Keep(list, [filter](const auto& leader) { return leader && WeaponTypeFilter(*leader, filter); });
}

FilterSortUtil::Supporters FilterSortUtil::SetUnitFilter(const Supporters& unitList, int filter, bool /*isUnitType*/) {
    Supporters list = BaseFilter(unitList, filter);
    const bool allResonance = HasAll(filter, Flg::ResonanceAbilityAll);
    const bool allAbilities = HasAll(filter, Flg::AbilityAll);
    if (allResonance && allAbilities) {
        return list;
    }
    return Keep(list, [=](const auto& supporter) {
        return supporter && (allResonance || ResonanceAbilityFilter(*supporter, filter)) &&
               (allAbilities || AbilityFilter(*supporter, filter));
    });
}

bool FilterSortUtil::AttributeTypeFilter(const CharaParamBase& unit, int filter) {
    return HasBit(filter, 1 << int(unit.attribute()));
}

bool FilterSortUtil::RarityFilter(const CharaParamBase& unit, int filter) {
    return HasBit(filter, Flg::RarityStart << int(unit.rarity()));
}

bool FilterSortUtil::ProduceTypeFilter(const CharaParamBase& unit, int filter) {
    return HasBit(filter, Flg::TypeUnitStart << int(unit.masterInfo->produceType));
}

bool FilterSortUtil::WeaponTypeFilter(const CharaParamBase& unit, int filter) {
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
    return key ? key->compare : nullptr;
}

// The key of each, and where a tie goes when it is not `CompareSortUnitId`. The attack speed is negated: the fastest
// comes first.

int FilterSortUtil::CompareByRace(Unit a, Unit b) {
    return By<[](Unit u) { return int(u.kind()); }>(a, b);
}

int FilterSortUtil::CompareByAttribute(Unit a, Unit b) {
    return By<[](Unit u) { return int(u.attribute()); }>(a, b);
}

int FilterSortUtil::CompareByAP(Unit a, Unit b) {
    return By<[](Unit u) { return u.dispAp(); }>(a, b);
}

int FilterSortUtil::CompareByLevel(Unit a, Unit b) {
    return By<[](Unit u) { return u.level; }>(a, b);
}

int FilterSortUtil::CompareByHp(Unit a, Unit b) {
    return By<[](Unit u) { return u.dispHp(); }>(a, b);
}

int FilterSortUtil::CompareByAtk(Unit a, Unit b) {
    return By<[](Unit u) { return u.dispAtk(); }>(a, b);
}

int FilterSortUtil::CompareByDef(Unit a, Unit b) {
    return By<[](Unit u) { return u.dispDef(); }>(a, b);
}

int FilterSortUtil::CompareByEnergy(Unit a, Unit b) {
    return By<[](Unit u) { return u.dispBrd(); }>(a, b);
}

int FilterSortUtil::CompareByRare(Unit a, Unit b) {
    return By<[](Unit u) { return int(u.rarity()); }>(a, b);
}

int FilterSortUtil::CompareByGetTime(Unit a, Unit b) {
    return By<[](Unit u) { return u.getUtcTime; }, &CompareSortUnitLv>(a, b);
}

int FilterSortUtil::CompareByFavorite(Unit a, Unit b) {
    return By<[](Unit u) { return u.IsFavorite() ? 1 : 0; }>(a, b);
}

int FilterSortUtil::CompareByResonance(Unit a, Unit b) {
    return By<[](Unit u) { return u.unitInfo->resonanceCount; }>(a, b);
}

int FilterSortUtil::CompareByGroup(Unit a, Unit b) {
    return By<[](Unit u) { return u.characterGroup(); }>(a, b);
}

int FilterSortUtil::CompareByListNo(Unit a, Unit b) {
    return By<[](Unit u) { return u.pb_id; }>(a, b);
}

int FilterSortUtil::CompareByIsOrder(Unit a, Unit b) {
    return By<[](Unit u) { return u.masterInfo->IsOrder() ? 1 : 0; }, &CompareByRare>(a, b);
}

int FilterSortUtil::CompareByBuildeupCount(Unit a, Unit b) {
    return By<[](Unit u) { return u.weaponLevel; }>(a, b);
}

int FilterSortUtil::CompareByAtkSpeed(Unit a, Unit b) {
    return By<[](Unit u) { return -int64_t{u.dispAtkSpeed()}; }>(a, b);
}

int FilterSortUtil::CompareByMoveSpeed(Unit a, Unit b) {
    return By<[](Unit u) { return u.dispMoveSpeed(); }>(a, b);
}

int FilterSortUtil::CompareByRange(Unit a, Unit b) {
    return By<[](Unit u) { return u.dispRange(); }>(a, b);
}

int FilterSortUtil::CompareByMultiAtkNum(Unit a, Unit b) {
    return By<[](Unit u) { return u.dispMultiAtkNum(); }>(a, b);
}

int FilterSortUtil::CompareSortUnitId(const CharaParamBase& a, const CharaParamBase& b) {
    const int byUnit = Compare(a.charaId(), b.charaId());
    return byUnit != 0 ? byUnit : CompareSortUnitLv(a, b);
}

int FilterSortUtil::CompareSortUnitLv(const CharaParamBase& a, const CharaParamBase& b) {
    if (const int byNumber = Compare(a.pb_id, b.pb_id)) {
        return byNumber;
    }
    if (const int byLevel = Compare(b.level, a.level)) {
        return byLevel;
    }
    return Compare(a.id, b.id);
}

} // namespace drevan
