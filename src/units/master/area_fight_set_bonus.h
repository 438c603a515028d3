#pragma once

#include "data/master/base_info.h"
#include "shell/comp_type.h"

namespace drevan {

namespace AreaFight::SetBonus {

ENUM(ConditionType, Attr, Max);
/// Whether a supporter counts with any attribute of the set, or only with the leader's.
ENUM(AttrCondition, Any, Same, Max);

/// As the table packs it.
struct Condition {
    // Two views of the first number: its low half, and the byte above it.
    uint16_t attr0() const { return uint16_t(int0); }
    uint8_t attr0Cond() const { return uint8_t(int0 >> 16 & 0xFF); }
    /// Bit n stands for attribute n.
    uint16_t GetAttribute() const { return attr0(); }
    AttrCondition GetAttrCondition() const { return AttrCondition(attr0Cond()); }

    int int0 = 0;
    int int1 = 0;
    int int2 = 0;
    RECORD(Condition);
};

} // namespace AreaFight::SetBonus

/// A row of "AreaFightSetBonusTable": what a legion gains when its members' attributes match.
struct AreaFightSetBonus : BaseInfo {
    int id = 0;
    bool enable = false;
    std::string name;
    std::string condExp;
    AreaFight::SetBonus::ConditionType category{};
    AreaFight::SetBonus::Condition condition;
    /// Compares `persons`, on the left, with how many match, the leader included.
    Vosk::CompType::Type compType{};
    int persons = 0;
    /// Attachment ids.
    std::vector<int> abilityIds;
    RECORD(AreaFightSetBonus);
};

} // namespace drevan
