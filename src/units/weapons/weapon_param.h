#pragma once

#include "units/weapons/equip_material_info.h"
#include "units/weapons/equip_resource_info.h"

namespace drevan {

/// A weapon as a unit carries it: its master rows, with a level and a resonance. A copy shares only the rows.
class WeaponParam {
public:
    NESTED_ENUM(WeaponType, Vestrel = 1, Harnox, Tolvane, Esquill);
    using MaterialRow = std::shared_ptr<const EquipMaterialInfo>;

    // Never null: a row that the tables lack is an empty one.
    std::shared_ptr<const EquipInfo> equipInfo = std::make_shared<EquipInfo>();
    std::shared_ptr<const EquipResourceInfo> equipResourceInfo = std::make_shared<EquipResourceInfo>();
    std::shared_ptr<const PackedEquipMaterialInfo> equipMaterialInfo = std::make_shared<PackedEquipMaterialInfo>();
    /// From 0.
    int Level = 0;
    /// In hundredths of a percent.
    int Resonance = 0;

    /// Caps the resonance, and then the level at what that resonance allows.
    void SetData(int level, int resonance);
    void SetMinLevel() { Level = Resonance = 0; }
    WeaponParam Clone() const { return *this; }

    // What it is.

    int ID() const { return equipInfo->id; }
    std::string Name() const;
    const std::string& NameTag() const { return equipInfo->nameTag; }
    int rarity() const { return equipInfo->rarity; }
    WeaponCategory category() const { return equipInfo->category; }
    WeaponAttribute attrib() const { return equipInfo->attribute; }
    int type() const { return equipInfo->equipType; }
    std::string GetTypeString() const;
    static std::string GetTypeTag(WeaponAttribute attrib);

    // How it looks. Weapon index 1 is the attack form, and any other the defence form.

    const std::string& icon() const { return equipResourceInfo->icon; }
    const std::string& model() const { return equipResourceInfo->model; }
    const std::string& defenceModel() const { return equipResourceInfo->defenseModel; }
    const std::string& idleMotion() const { return equipResourceInfo->idleMotion; }
    int weaponMappingId() const { return equipResourceInfo->mappingID; }
    int defenseWeaponMappingId() const;
    bool SpringEnable() const { return equipResourceInfo->HasSpringAtk(); }
    bool DefenseSpringEnable() const { return equipResourceInfo->HasSpringDef(); }
    bool WpdEnable() const { return equipResourceInfo->HasWpdAtk(); }
    bool DefenseWpdEnable() const { return equipResourceInfo->HasWpdDef(); }
    const std::string& GetModelID(int weaponIndex) const { return weaponIndex == 1 ? model() : defenceModel(); }
    int GetWeaponMappingID(int weaponIndex) const {
        return weaponIndex == 1 ? weaponMappingId() : defenseWeaponMappingId();
    }
    // These add the names that the list does not have yet.
    void GetModel(std::vector<std::string>& list) const;
    void GetMotion(std::vector<std::string>& list) const;

    // Resonance and level.

    /// In whole percent, rounded down.
    int ResonanceInteger() const;
    std::string ResonanceText() const { return ChangeResonanceForText(Resonance); }
    /// A percentage with at most one decimal, and without the sign.
    static std::string ChangeResonanceForText(int resonance);
    bool IsMaxResonance() const;
    /// The cap at this resonance.
    int MaxLevel() const;
    /// The cap at full resonance.
    int MaxBuildLevel() const;
    bool IsMaxBuildLevel() const { return Level == MaxBuildLevel(); }

    // What it gives. Its energy is the unit's break gauge.

    const std::vector<EquipGrowthGroup>& energyGroup() const { return equipInfo->energyGroup; }
    const std::vector<EquipGrowthGroup>& apGroup() const { return equipInfo->apGroup; }
    int energy() const { return EquipInfo::GetGrowthGroup(energyGroup(), Level); }
    int ap() const { return EquipInfo::GetGrowthGroup(apGroup(), Level); }
    // The gain over the first entry.
    int plusEnergy() const { return energyGroup().empty() ? 0 : energy() - energyGroup().front().value; }
    int plusAp() const { return apGroup().empty() ? 0 : ap() - apGroup().front().value; }

    const std::vector<EquipOpenSkill>& equipSKill() const { return equipInfo->equipSKill; }
    int skillId() const { return GetSkillId(ResonanceInteger()); }
    int areaFightSkillId() const { return GetAreaEffectSkillId(ResonanceInteger()); }
    std::vector<int> skillIds() const { return equipInfo->GetSelectLevelSkillIds(ResonanceInteger()); }
    std::vector<int> areaFightSkillIds() const {
        return equipInfo->GetSelectLevelAreaFightSkillIds(ResonanceInteger());
    }
    // At a resonance in whole percent.
    int GetSkillId(int resonance) const { return equipInfo->GetSelectLevelFirstSkillID(resonance); }
    int GetAreaEffectSkillId(int resonance) const { return equipInfo->GetSelectLevelFirstAreaFightSkillID(resonance); }

    using Slots = std::vector<EquipOpenAttachment>;
    const Slots& equipAttachments() const { return equipInfo->equipAttachments; }
    const Slots& equipAreaFightAttachments() const { return equipInfo->equipAreaFightAttachments; }
    Slots openAttachments() const { return equipInfo->GetOpenAttachment(Level); }
    Slots openAreaFightAttachments() const { return equipInfo->GetOpenAreaFightAttachment(Level); }
    /// Whether a slot is open from the start.
    static bool IsFirstOpenAttachment(const Slots& list);
    bool IsFirstOpenAttachment() const { return IsFirstOpenAttachment(equipAttachments()); }
    bool IsFirstOpenAreaFightAttachment() const { return IsFirstOpenAttachment(equipAreaFightAttachments()); }
    int resonanceAttachmentId() const { return equipInfo->resonanceMaxAttachmentId; }
    int resonanceAreaFightAttachmentId() const { return equipInfo->resonanceMaxAreaFightAttachmentId; }

    // What it costs. A level that no row covers gives null.

    /// The cost of going from that level to the next.
    MaterialRow GetSelectLevelMaterialInfo(int level) const { return equipMaterialInfo->GetMaterialInfo(level); }
    MaterialRow GetNextLevelMaterialInfo() const;
    /// One entry for each level on the way to `afterLevel`.
    std::vector<MaterialRow> GetMaterialInfo(int afterLevel) const;
};

} // namespace drevan
