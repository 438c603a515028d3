/*
 * Turns game values such as rarities, attributes, sort keys and shop categories into sprite names,
 * paired with the loader of the atlas they belong to. A NamedSprite loads only when its caller
 * asks it to; GetWeaponAttrImageIconSprite is the exception and loads its sprites at once. Names
 * come from a table read through Pick, from a number formatted into a stem, or from a plain choice
 * between two. The functions keep no state, so their order of calls does not matter.
 */
#include "units/icons/icon_array_folder.h"

#include <algorithm>
#include <fmt/core.h>

#include "engine/core/collections.h"
#include "units/master/master_data_holder.h"

namespace drevan::IconArrayFolder {

namespace {

/// The entry for a key, where the table's first is for `firstKey`.
std::string Pick(auto key, int firstKey, std::initializer_list<const char*> names) {
    // A key below firstKey or past the last name falls to entry 0, so the table must not be empty.
    // With firstKey 1 and five names, key 2 reads entry 1, while keys 0 and 9 both read entry 0.
    const int index = int(key) - firstKey;
    return names.begin()[index >= 0 && index < std::ssize(names) ? index : 0];
}

/// A name that ends in the rarity, or in the first rarity of its pair.
std::string ByRarity(std::string_view stem, Rarity rarity, bool inPairs) {
    // A value outside the enumeration counts as 1. In pairs, an even number steps back to the odd
    // one before it: 3 gives 3 - 0 = 3 and 4 gives 4 - 1 = 3, so both names end in 003.
    const int number = IsEnumerator(rarity) ? int(rarity) : 1;
    return fmt::format("{}{:03}", stem, inPairs ? number - (number + 1) % 2 : number);
}

// The category is clamped into the table as the icon tables fix it, so the Beginner tab (8) wears the Story tab's
// picture; the page's heading names the tab that is open.
NamedSprite AchievementIcon(int category, std::string_view look) {
    // Category 4 with the look "_02" gives recordicon_daily_02.
    const std::string stem = Pick(Clamp(category, 0, 7), 0,
                                  {"", "recordicon_normal", "recordicon_vs", "", "recordicon_daily",
                                   "recordicon_invasion", "period_invasion", "recordicon_story"});
    // A category without a stem keeps an empty name instead of one made of the suffix alone.
    return {LoadHomeCommonSprite, stem.empty() ? "" : stem + std::string(look)};
}

} // namespace

NamedSprite GetRaritySprite(Rarity rarity) {
    // The value just past SSRarePlus has a picture outside the numbered run, so it is caught
    // before ByRarity can build a name for it.
    constexpr int kBeyondHighest = int(Rarity::SSRarePlus) + 1;
    return {LoadCommonSprite, int(rarity) == kBeyondHighest ? "rarity101" : ByRarity("rarity", rarity, false)};
}

NamedSprite GetTypeSprite(UnitAttribute attribute) {
    // The picture numbers do not follow the key order: key 2 gives type003 and key 3 gives
    // type002.
    return {LoadCommonSprite, Pick(attribute, 1, {"type001", "type003", "type002", "type005", "type004"})};
}

NamedSprite GetGenderSprite(UnitInfo::Gender gender) {
    return {LoadHomeCommonSprite, Pick(gender, 1, {"UnitDetail-sex001", "UnitDetail-sex002"})};
}

NamedSprite GetRaceSprite(UnitKind kind) {
    return {LoadHomeCommonSprite, Pick(kind, 1, {"UnitDetail-race001", "UnitDetail-race002"})};
}

NamedSprite GetFrameSprite(Rarity rarity) {
    // Rarities 1 to 4 share a frame, as do 5 and 6, and 7 and 8; 9 has its own.
    return {LoadCommonSprite, Pick(rarity, 1,
                                   {"iconframe_01", "iconframe_01", "iconframe_01", "iconframe_01", "iconframe_02",
                                    "iconframe_02", "iconframe_03", "iconframe_03", "iconframe_04"})};
}

NamedSprite GetOrderFrameSprite(Rarity rarity) {
    // Steps like GetFrameSprite, except that 9 shares the frame of 7 and 8.
    return {LoadCommonSprite, Pick(rarity, 1,
                                   {"iconframe_06", "iconframe_06", "iconframe_06", "iconframe_06", "iconframe_07",
                                    "iconframe_07", "iconframe_08", "iconframe_08", "iconframe_08"})};
}

NamedSprite GetUnitBaseSprite(bool isOrder) {
    return {LoadCommonSprite, isOrder ? "iconbase_02" : "iconbase_01"};
}

NamedSprite GetUnitMaxBuildupFrameSprite(bool isOrder) {
    return {LoadCommonSprite, isOrder ? "iconframe_08" : "iconframe_03"};
}

NamedSprite GetUnitMaxBuildupIconSprite(bool isOrder) {
    return {LoadCommonSprite, isOrder ? "iconbase_02" : ""};
}

NamedSprite GetUnitSortTitleSprite(UnitSortType sortType) {
    using enum UnitSortType;
    // The keys and the names below run in parallel, so a new key must take the same position in
    // both. Atk, at position 3, gives frl_05; a key missing here, such as Race, gets the title of
    // Level.
    constexpr std::array kKeys{Level, AP, HP, Atk, Def, Energy, AtkSpeed, MoveSpeed, Range, MultiAtk};
    return {LoadCommonSprite, Pick(CollectionsExtensions::IndexOf(kKeys, sortType), 0,
                                   {"frl_06", "frl_04", "frl_01", "frl_05", "icon_defense_01", "icon_defense_03",
                                    "frl_07", "frl_08", "frl_09", "frl_10"})};
}

NamedSprite GetColorValuePlate(ColorValuePlate plate) {
    return {LoadCommonSprite, Pick(plate, 0, {"base_06", "base_01"})};
}

std::string GetWeaponAttrImageName(WeaponAttribute attribute) {
    // The table starts at -1, so attribute 0 reads entry 1 and attribute 7 reads entry 8, both
    // icon_thrane_05.
    return Pick(attribute, -1,
                {"", "icon_thrane_05", "icon_thrane_01", "icon_thrane_04", "icon_thrane_03", "icon_thrane_02", "", "",
                 "icon_thrane_05"});
}

std::vector<std::shared_ptr<Sprite>> GetWeaponAttrImageIconSprite(WeaponAttribute attribute) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // value_or returns the list by value, and the loop keeps that value alive while it runs. An
    // attribute without names gives an empty list and so no sprites.
    for (const std::string& name :
         MasterData().GetWeaponAttrImageNames(attribute).value_or(std::vector<std::string>())) {
        sprites.push_back(LoadCommonSprite(name));
    }
    return sprites;
}

NamedSprite GetAttachmentUpperFrameSprite(Rarity rarity) {
    return {LoadCommonSprite, ByRarity("UpperFrame", rarity, false)};
}

NamedSprite GetAttachmentFixedIconSprite(Rarity rarity) {
    return {LoadCommonSprite, ByRarity("PersonalAttachIcon1_", rarity, true)};
}

NamedSprite GetAttachmentGroupFrameIconSprite(Rarity rarity) {
    return {LoadCommonSprite, ByRarity("PersonalAttachIcon2_", rarity, true)};
}

NamedSprite GetAttachmentEmptySprite(bool isAbilitySlot) {
    return {LoadHomeCommonSprite, isAbilitySlot ? "BU_AttachBox03" : "AttachmentIconBaseEmpty"};
}

NamedSprite GetAttachmentBgSprite(bool isAbilitySlot) {
    return {LoadHomeCommonSprite, isAbilitySlot ? "BU_AttachBox" : "BU_UpperBox"};
}

NamedSprite GetAttachmentLockSprite(bool isAbilitySlot) {
    return {LoadHomeCommonSprite, isAbilitySlot ? "BU_AttachBox02" : "BU_UpperBox02"};
}

std::string GetStatusIconSpriteName(int status) {
    if (status == 1) {
        return "buff01";
    }
    return status == 34 ? "buff02" : "";
}

NamedSprite GetSelectAchievementIconSprite(int category) {
    return AchievementIcon(category, "_02");
}

NamedSprite GetUnSelectAchievementIconSprite(int category) {
    return AchievementIcon(category, "_01");
}

NamedSprite GetPointShopTitleSprite(int category) {
    // Must stay equal to the last index of the table below, or entries added there are not
    // reached. A higher category is named by its number from the item atlas, so 9 gives
    // ShopTop-PtBtnText09; a negative one goes to the table and gets its first entry.
    constexpr int kLastBuiltIn = 8;
    if (category > kLastBuiltIn) {
        return {LoadItemSprite, fmt::format("ShopTop-PtBtnText{:02}", category)};
    }
    return {LoadHomeCommonSprite,
            Pick(category, 0,
                 {"btnicon_zopoint", "btnicon_raidpoint", "btnicon_gashapoint", "btnicon_zopoint",
                  "btnicon_weaponbuildup", "", "btnicon_jestwood", "btnicon_ticketexchange", "btnicon_saltmereshop"})};
}

NamedSprite GetQuestDifficultySprite(int difficultyType) {
    // The number goes into the name as it comes, padded to two digits: 3 gives icon_rank_03.
    return {LoadQuestSprite, fmt::format("icon_rank_{:02}", difficultyType)};
}

NamedSprite GetAreaFightArrowIconSprite(bool isMyPlayer) {
    return {LoadBattleUISprite, isMyPlayer ? "arrow_13" : "arrow_12"};
}

NamedSprite GetAreaFightFormationBaseLineSprite(bool isMyPlayer) {
    return {LoadBattleUISprite, isMyPlayer ? "conflict_line_02" : "conflict_line_01"};
}

NamedSprite GetAreaFightFrameIconSprite(bool isMyPlayer) {
    return {LoadBattleUISprite, isMyPlayer ? "iconframe_10" : "iconframe_09"};
}

std::string GetAreaFightResultRankName(int rank) {
    // Does not limit the rank itself; GetAreaFightRateRankSprite clamps before it calls this.
    return fmt::format("rate_text_{:02}", rank);
}

NamedSprite GetAreaFightRateRankSprite(int rate) {
    // The pictures run from the lowest rate rank to the highest; a rank past either end shows the nearest.
    constexpr int kHighestRateRank = 5;
    // A rate of 7 is clamped to 5 and gives rate_text_05.
    return {LoadAreaFightRateSprite, GetAreaFightResultRankName(std::clamp(rate, 0, kHighestRateRank))};
}

} // namespace drevan::IconArrayFolder
