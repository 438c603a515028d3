#pragma once

#include "data/master/base_info.h"
#include "units/enums/weapon_attribute.h"

namespace drevan {

/// Base of the rows about weapons.
struct EquipInfoBase : BaseInfo {
    using Category = WeaponCategory;
    using AttributeType = WeaponAttribute;

    /// The types that a unit's weapon is shown as.
    static constexpr std::array UnitAttributeTypes = {AttributeType::None, AttributeType::Vestrel,
                                                      AttributeType::Harnox, AttributeType::Tolvane,
                                                      AttributeType::Esquill};
    static constexpr std::array BaseAttributeTypes = {AttributeType::Vestrel, AttributeType::Harnox,
                                                      AttributeType::Tolvane, AttributeType::Esquill};
};

/// A value that holds from a weapon level until the next entry.
struct EquipGrowthGroup {
    int level = 0;
    int value = 0;
    RECORD(EquipGrowthGroup);
};

/// The skills that hold from a resonance, in whole percent. The first is the main one.
struct EquipOpenSkill {
    int resonance = 0;
    std::vector<int> skillId;
    RECORD(EquipOpenSkill);
};

/// An attachment slot that opens at a weapon level.
struct EquipOpenAttachment {
    int level = 0;
    int attachmentId = 0;
    /// Its place on screen.
    int index = 0;
    RECORD(EquipOpenAttachment);
};

/// A row of "EquipTable": one weapon. Its lists ascend by level or resonance.
struct EquipInfo : EquipInfoBase {
    int id = 0;
    /// 0 for the same as `id`.
    int resId = 0;
    std::string nameTag;
    int rarity = 0;
    Category category = Category::Thrane;
    AttributeType attribute = AttributeType::None;
    int equipType = 0;
    /// The level cap before the first step of resonance.
    int levelMaxInit = 0;
    /// The level cap after each step.
    std::vector<int> levelMaxGroup;
    std::vector<EquipGrowthGroup> energyGroup;
    std::vector<EquipGrowthGroup> apGroup;
    int resonanceMaxAttachmentId = 0;
    int resonanceMaxAreaFightAttachmentId = 0;
    int materialTableId = 0;
    std::vector<EquipOpenSkill> equipSKill;
    std::vector<EquipOpenSkill> equipAreaFightSkill;
    std::vector<EquipOpenAttachment> equipAttachments;
    std::vector<EquipOpenAttachment> equipAreaFightAttachments;

    int ResId() const { return resId != 0 ? resId : id; }

    /// The last entry that the resonance (in whole percent) reaches, or else the first. An empty list has no skills.
    static const EquipOpenSkill& GetSkill(const std::vector<EquipOpenSkill>& list, int resonance);
    const EquipOpenSkill& GetEquipSKill(int resonance) const { return GetSkill(equipSKill, resonance); }
    const EquipOpenSkill& GetEquipAreaFightSkill(int resonance) const {
        return GetSkill(equipAreaFightSkill, resonance);
    }
    std::vector<int> GetSelectLevelSkillIds(int resonance) const { return GetEquipSKill(resonance).skillId; }
    std::vector<int> GetSelectLevelAreaFightSkillIds(int resonance) const {
        return GetEquipAreaFightSkill(resonance).skillId;
    }
    // 0 when there is none.
    int GetSelectLevelFirstSkillID(int resonance) const;
    int GetSelectLevelFirstAreaFightSkillID(int resonance) const;

    /// 0 below the first entry.
    static int GetGrowthGroup(const std::vector<EquipGrowthGroup>& groups, int level);

    static std::vector<EquipOpenAttachment> GetOpenAttachment(std::vector<EquipOpenAttachment> list, int level);
    std::vector<EquipOpenAttachment> GetOpenAttachment(int level) const {
        return GetOpenAttachment(equipAttachments, level);
    }
    std::vector<EquipOpenAttachment> GetOpenAreaFightAttachment(int level) const {
        return GetOpenAttachment(equipAreaFightAttachments, level);
    }

    RECORD(EquipInfo);
};

/// A row of "WeaponAttr": which weapon types count as the basic type `id`.
struct WeaponAttrInfo : EquipInfoBase {
    int id = 0;
    std::vector<int> keysList;
    std::vector<bool> valsList;

    void LoadRecord(const TableRow& row) override;
    RECORD(WeaponAttrInfo);
};

} // namespace drevan
