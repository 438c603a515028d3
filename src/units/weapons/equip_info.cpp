/*
 * Looks up what a weapon row gives at a resonance or a level by scanning its lists, and reads a
 * table row of type flags. The skill and growth lookups need lists that ascend, while the slot
 * filter takes them in any order.
 */
#include "units/weapons/equip_info.h"

#include "engine/core/strings.h"

namespace drevan {
namespace {

int FirstId(const EquipOpenSkill& skill) {
    return skill.skillId.empty() ? 0 : skill.skillId.front();
}

} // namespace

SCHEMA(EquipGrowthGroup, FIELDS(level, value));
SCHEMA(EquipOpenSkill, FIELDS(resonance, skillId));
SCHEMA(EquipOpenAttachment, FIELDS(level, attachmentId, index));
SCHEMA(EquipInfo,
       FIELDS(id, resId, nameTag, rarity, category, attribute, equipType, levelMaxInit, levelMaxGroup, energyGroup,
              apGroup, resonanceMaxAttachmentId, resonanceMaxAreaFightAttachmentId, materialTableId, equipSKill,
              equipAreaFightSkill, equipAttachments, equipAreaFightAttachments));
SCHEMA(WeaponAttrInfo, FIELDS(id, keysList, valsList));

// There is no early exit, so the last entry reached wins: with entries at 0, 30 and 60, a
// resonance of 45 gives the one at 30. The result refers into `list` or to a static empty entry,
// so it must not outlive the list.
const EquipOpenSkill& EquipInfo::GetSkill(const std::vector<EquipOpenSkill>& list, int resonance) {
    static const EquipOpenSkill none;
    const EquipOpenSkill* chosen = list.empty() ? &none : &list.front();
    for (const EquipOpenSkill& entry : list) {
        if (entry.resonance <= resonance) {
            chosen = &entry;
        }
    }
    return *chosen;
}

int EquipInfo::GetSelectLevelFirstSkillID(int resonance) const {
    return FirstId(GetEquipSKill(resonance));
}

int EquipInfo::GetSelectLevelFirstAreaFightSkillID(int resonance) const {
    return FirstId(GetEquipAreaFightSkill(resonance));
}

// Stops at the first entry above the level. With (1, 100) and (10, 150), level 9 gives 100 and
// level 10 gives 150.
int EquipInfo::GetGrowthGroup(const std::vector<EquipGrowthGroup>& groups, int level) {
    int value = 0;
    for (const EquipGrowthGroup& group : groups) {
        if (group.level > level) {
            break;
        }
        value = group.value;
    }
    return value;
}

// `list` is a copy, so erasing from it leaves the master row whole.
std::vector<EquipOpenAttachment> EquipInfo::GetOpenAttachment(std::vector<EquipOpenAttachment> list, int level) {
    std::erase_if(list, [level](const EquipOpenAttachment& slot) { return slot.level > level; });
    return list;
}

void WeaponAttrInfo::LoadRecord(const TableRow& row) {
    id = row.Has("attr") ? ParseInt(row.Text("attr")).value_or(0) : 0;
    // Only a column whose name and cell both parse as numbers is a flag, which leaves out `attr`.
    // Both lists grow together, so one index serves both.
    for (const auto& [column, cell] : row) {
        const std::optional<int> key = ParseInt(column);
        const std::optional<int> flag = ParseInt(cell);
        if (key && flag) {
            keysList.push_back(*key);
            valsList.push_back(*flag != 0);
        }
    }
}

} // namespace drevan
