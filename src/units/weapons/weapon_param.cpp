/*
 * Works out a weapon's caps, texts, asset names and level costs from its shared master rows and
 * its own level and resonance. Resonance decides the level cap, so it has to be set before the
 * level is capped.
 */
#include "units/weapons/weapon_param.h"

#include "data/text/localize.h"
#include "engine/core/collections.h"
#include "units/master/unit_info.h"

namespace drevan {

void WeaponParam::SetData(int level, int resonance) {
    // Must come first: MaxLevel reads the new resonance. Both values are capped from above only.
    Resonance = std::min(resonance, UnitInfo::MaxResonance);
    Level = std::min(level, MaxLevel());
}

std::string WeaponParam::Name() const {
    return Localize(NameTag());
}

std::string WeaponParam::GetTypeString() const {
    return Localize(GetTypeTag(attrib()));
}

std::string WeaponParam::GetTypeTag(WeaponAttribute attrib) {
    return Format("ZO_TYPE_{0:D3}", int(attrib));
}

int WeaponParam::defenseWeaponMappingId() const {
    // 0 is a mapping of its own; only a negative one falls back to the attack form's.
    return equipResourceInfo->defenseMappingID < 0 ? weaponMappingId() : equipResourceInfo->defenseMappingID;
}

void WeaponParam::GetModel(std::vector<std::string>& list) const {
    ListExtensions::AddDistinct(list, model());
    ListExtensions::AddDistinct(list, defenceModel());
}

void WeaponParam::GetMotion(std::vector<std::string>& list) const {
    ListExtensions::AddDistinct(list, idleMotion());
}

int WeaponParam::ResonanceInteger() const {
    return FloorToInt(double(Resonance) / UnitInfo::ResonanceDigit);
}

std::string WeaponParam::ChangeResonanceForText(int resonance) {
    const int capped = std::min(resonance, UnitInfo::MaxResonance);
    const int whole = FloorToInt(double(capped) / UnitInfo::ResonanceDigit);
    // Digits past the tenths are cut, not rounded: 1257 hundredths gives 12.5, and 1205 gives
    // plain 12.
    const int tenths = capped % UnitInfo::ResonanceDigit / 10;
    return tenths > 0 ? Format("{0}.{1}", whole, tenths) : std::to_string(whole);
}

bool WeaponParam::IsMaxResonance() const {
    return Resonance >= UnitInfo::MaxResonance;
}

int WeaponParam::MaxLevel() const {
    const std::vector<int>& caps = equipInfo->levelMaxGroup;
    // Counts whole steps of resonance, held to the length of the list so that extra steps keep the
    // last cap. With caps {30, 40, 50}, two steps give 40, and no step gives the initial cap.
    const int steps = std::min(Resonance / UnitInfo::AddResonanceValue, int(caps.size()));
    return steps > 0 ? caps[steps - 1] : equipInfo->levelMaxInit;
}

int WeaponParam::MaxBuildLevel() const {
    return equipInfo->levelMaxGroup.empty() ? equipInfo->levelMaxInit : equipInfo->levelMaxGroup.back();
}

bool WeaponParam::IsFirstOpenAttachment(const Slots& list) {
    // Levels start from 0, so a slot that opens at 0 needs no levelling.
    return std::ranges::count(list, 0, &EquipOpenAttachment::level) > 0;
}

WeaponParam::MaterialRow WeaponParam::GetNextLevelMaterialInfo() const {
    // Compares with the cap at full resonance, so a weapon held back only by its present resonance
    // still gets its next cost.
    return IsMaxBuildLevel() ? nullptr : GetSelectLevelMaterialInfo(Level);
}

std::vector<WeaponParam::MaterialRow> WeaponParam::GetMaterialInfo(int afterLevel) const {
    std::vector<MaterialRow> rows;
    for (int level = Level; level < afterLevel; ++level) {
        // Null rows are kept, so entry i belongs to level `Level + i`. From level 3 to 6 this
        // gives the costs at 3, 4 and 5; a target at or below the present level gives an empty
        // list.
        rows.push_back(GetSelectLevelMaterialInfo(level));
    }
    return rows;
}

} // namespace drevan
