#pragma once

#include "assets/loaders/sprites.h"
#include "units/enums/rarity.h"
#include "units/enums/unit_attribute.h"
#include "units/enums/unit_kind.h"
#include "units/enums/unit_sort_type.h"
#include "units/enums/weapon_attribute.h"
#include "units/master/unit_info.h"

namespace drevan {

/// A sprite of a shared atlas, by name.
struct NamedSprite {
    SpriteLoader loader;
    std::string name;

    /// Null for the empty name.
    std::shared_ptr<Sprite> Load() const { return loader(name); }
    void PutOn(const Ref<Image>& image) const { loader(name, image); }
};

/// The one place that says how a game value looks: `IconArrayFolder::GetTypeSprite(attribute).PutOn(_badge)`.
/// A key outside a table gives the table's first entry.
namespace IconArrayFolder {

enum class ColorValuePlate { Black, LightGray };

// Any sprite of a shared atlas, by its own name.
inline NamedSprite GetCommonUISprite(std::string name) {
    return {LoadCommonSprite, std::move(name)};
}
inline NamedSprite GetItemUISprite(std::string name) {
    return {LoadItemSprite, std::move(name)};
}
inline NamedSprite GetGashaEffectSprite(std::string name) {
    return {LoadGashaEffectSprite, std::move(name)};
}
inline NamedSprite GetStringCommonUISprite(std::string name) {
    return {LoadStringCommonSprite, std::move(name)};
}
inline NamedSprite GetStringHomeUISprite(std::string name) {
    return {LoadStringHomeSprite, std::move(name)};
}
inline NamedSprite GetStringBattleUISprite(std::string name) {
    return {LoadStringBattleSprite, std::move(name)};
}

// Units.
NamedSprite GetRaritySprite(Rarity rarity);
NamedSprite GetTypeSprite(UnitAttribute attribute);
NamedSprite GetGenderSprite(UnitInfo::Gender gender);
NamedSprite GetRaceSprite(UnitKind kind);
NamedSprite GetFrameSprite(Rarity rarity);
NamedSprite GetOrderFrameSprite(Rarity rarity);
NamedSprite GetUnitBaseSprite(bool isOrder);
NamedSprite GetUnitMaxBuildupFrameSprite(bool isOrder);
NamedSprite GetUnitMaxBuildupIconSprite(bool isOrder);
NamedSprite GetUnitSortTitleSprite(UnitSortType sortType);
NamedSprite GetColorValuePlate(ColorValuePlate plate);

// Weapons and attachments.
/// Empty for a mixed type.
std::string GetWeaponAttrImageName(WeaponAttribute attribute);
/// One for each basic type that it counts as; none when the master data does not know it.
std::vector<std::shared_ptr<Sprite>> GetWeaponAttrImageIconSprite(WeaponAttribute attribute);
NamedSprite GetAttachmentUpperFrameSprite(Rarity rarity);
NamedSprite GetAttachmentFixedIconSprite(Rarity rarity);
NamedSprite GetAttachmentGroupFrameIconSprite(Rarity rarity);
NamedSprite GetAttachmentEmptySprite(bool isAbilitySlot);
NamedSprite GetAttachmentBgSprite(bool isAbilitySlot);
NamedSprite GetAttachmentLockSprite(bool isAbilitySlot);

// Screens.
std::string GetStatusIconSpriteName(int status);
NamedSprite GetSelectAchievementIconSprite(int category);
NamedSprite GetUnSelectAchievementIconSprite(int category);
NamedSprite GetPointShopTitleSprite(int category);
NamedSprite GetQuestDifficultySprite(int difficultyType);

// The area fight.
NamedSprite GetAreaFightArrowIconSprite(bool isMyPlayer);
NamedSprite GetAreaFightFormationBaseLineSprite(bool isMyPlayer);
NamedSprite GetAreaFightFrameIconSprite(bool isMyPlayer);
std::string GetAreaFightResultRankName(int rank);
NamedSprite GetAreaFightRateRankSprite(int rate);

} // namespace IconArrayFolder

} // namespace drevan
