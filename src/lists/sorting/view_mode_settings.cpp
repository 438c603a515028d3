/*
 * Holds one fixed table that ties a list mode to its filter field, all value, save slot and sort
 * keys. Of finds a mode's row by number, and StoredFilter uses that row to read the list's current
 * filter from the hub.
 */
#include "lists/sorting/view_mode_settings.h"

#include "lists/sorting/unit_filter_flg.h"
#include "shell/shared_objects_filters.h"

#include <array>

namespace drevan {

namespace {

using enum UnitSortType;

// Packs sort keys into a mask, one bit per key number: key 3 sets 1 << 3, or 0x8. Numbers must lie
// between 0 and 31. The masks below are constants, so None, which is -1, would not compile.
constexpr uint32_t Keys(std::initializer_list<UnitSortType> keys) {
    uint32_t bits = 0;
    for (const UnitSortType key : keys) {
        bits |= 1u << int(key);
    }
    return bits;
}

constexpr uint32_t UnitCatalogSortType =
    Keys({Race, Attribute, AP, Level, HP, Atk, Def, Energy, Rarity, Purchase, Favorite, Resonance, BuildupCount});
constexpr uint32_t OrderCatalogSortType =
    Keys({Race, Attribute, Level, Rarity, Purchase, Favorite, Resonance, BuildupCount});
// Unlike the catalog mask, this has no level, energy, purchase, favorite, resonance or buildup
// count, and it adds Group and No.
constexpr uint32_t UnitPictureBookSortType = Keys({Race, Attribute, AP, HP, Atk, Def, Rarity, Group, No});
constexpr uint32_t OrderPictureBookSortType = Keys({Race, Attribute, Rarity, Group, No});
// The order catalog's keys with Order in place of Resonance.
constexpr uint32_t UnitSelectOrderSortType =
    Keys({Race, Attribute, Level, Rarity, Purchase, Favorite, Order, BuildupCount});
// The support list's keys plus attack speed, move speed, range and multi attack.
constexpr uint32_t LeaderPartyUnitSortType = Keys({Race, Attribute, Level, HP, Atk, Def, Rarity, Purchase, Favorite,
                                                   Resonance, BuildupCount, AtkSpeed, MoveSpeed, Range, MultiAtk});
constexpr uint32_t SupportPartyUnitSortType =
    Keys({Race, Attribute, Level, HP, Atk, Def, Rarity, Purchase, Favorite, Resonance, BuildupCount});
constexpr uint32_t MatchPracticeFriendSortType = Keys({Rarity, Record});

using F = ListFilters;
using S = SortedList;
constexpr int kAll = UnitFilterFlg::UnitAll;

/// In the order of the modes, from 1.
const std::array<ViewModeSettings, 16> kModes{{
    {&F::unitBuildupFilter, kAll, S::Buildup, UnitCatalogSortType, false},
    {&F::unitBuildupMaterialFilter, kAll, S::BuildupMaterial, UnitCatalogSortType, false},
    {&F::unitSellFilter, kAll, S::UnitSell, UnitCatalogSortType, false},
    {&F::orderSellFilter, kAll, S::OrderSell, OrderCatalogSortType, false},
    {&F::unitCatalogFilter, kAll, S::UnitCatalog, UnitCatalogSortType, false},
    {&F::orderCatalogFilter, kAll, S::OrderCatalog, OrderCatalogSortType, false},
    {&F::unitPartyEditFilter, kAll, S::UnitPartyEdit, UnitCatalogSortType, false},
    {&F::unitPictureBookFilter, kAll, S::UnitPictureBook, UnitPictureBookSortType, false},
    {&F::orderPictureBookFilter, kAll, S::OrderPictureBook, OrderPictureBookSortType, false},
    {&F::materialItemFilter, kAll, std::nullopt, 0, true},
    {&F::orderSelectOrderFilter, kAll, S::SelectOrder, UnitSelectOrderSortType, false},
    {&F::unitOrderBuildupFilter, kAll, S::OrderBuildup, OrderCatalogSortType, false},
    {&F::laboItemFilter, kAll, std::nullopt, 0, true},
    {&F::areafightLeaderPartyEditFilter, UnitFilterFlg::AreaFightLeaderAll, S::AreaFightLeaderPartyEdit,
     LeaderPartyUnitSortType, false},
    {&F::areafightSupportPartyEditFilter, UnitFilterFlg::SupportAll, S::AreaFightSupportPartyEdit,
     SupportPartyUnitSortType, false},
    {&F::practiceMatchFriendFilter, UnitFilterFlg::PracticeMatchFriendAll, S::PracticeMatchFriend,
     MatchPracticeFriendSortType, true},
}};

} // namespace

// Mode 1 reads row 0 and mode 16 reads row 15; 0 and 17 give null. The rows carry no mode of their
// own, so a new one must stand at its mode's position. The pointer stays valid for the whole run.
const ViewModeSettings* ViewModeSettings::Of(FilterSortViewMode mode) {
    const int index = int(mode) - 1;
    return index >= 0 && index < int(kModes.size()) ? &kModes[size_t(index)] : nullptr;
}

int ViewModeSettings::StoredFilter(FilterSortViewMode mode) {
    const ViewModeSettings* settings = Of(mode);
    if (!settings) {
        return 0;
    }
    // Only a negative value means all. A stored 0 is a real choice, with nothing selected, and is
    // returned as it is.
    const int stored = FiltersHub().filters.*settings->filterStore;
    return stored < 0 ? settings->allFilter : stored;
}

} // namespace drevan
