#pragma once

#include "units/enums/enemy_rank.h"
#include "units/master/unit_info.h"

namespace drevan {

class CharaParam;
class IDamageCalcAttribute;
struct BodyPartMappingInfo;

/// A row of "EnemyUnitTable": a unit with the numbers that it has as an enemy.
struct EnemyUnitInfo : UnitInfo {
    using EnemyRank = drevan::EnemyRank;
    NESTED_ENUM(WeakType, None, Attribute, Condition, Affiliation, Max);
    NESTED_ENUM(WeakAttribute, AntiAttribute, Strength, Speed, Wizdom, Dark, Light);
    NESTED_ENUM(WeakCondition, Bleed = 1, Paralyze = 34);
    NESTED_ENUM(WeakAffiliation, AntiAffiliaction, Drevan, Investigator);

    /// A unit that has weak points takes break damage only from hits that meet one.
    struct Weak {
        WeakType type = WeakType::None;
        /// A `WeakAttribute`, `WeakCondition` or `WeakAffiliation`; 0 is "whatever opposes the unit's own".
        int point = 0;

        Kind GetAffiliation(Kind baseKind) const;
        /// 0 when no attribute is strong against `baseAttribute`.
        Attribute GetAttribute(Attribute baseAttribute, const IDamageCalcAttribute& attributes) const;
        bool operator==(const Weak&) const = default;
        RECORD(Weak);
    };

    struct BodyPartData {
        /// The body-part mapping that names the bone.
        int transformId = 0;
        /// The enemy row with the part's own numbers.
        int enemyUnitId = 0;

        RECORD(BodyPartData);
    };

    /// A body part, ready for a battle. The enemy's own `CharaParam` builds it: it looks up the part's row in the
    /// quest tables and its bone in the body-part mappings, and makes the part's parameters from the row.
    struct BodyPartInfo {
        BodyPartInfo() = default;
        /// Throws when there is no row or no parameters. Without a mapping the bone has no name.
        BodyPartInfo(std::shared_ptr<const EnemyUnitInfo> row, const BodyPartMappingInfo* mapping,
                     std::shared_ptr<CharaParam> charaParam);

        int64_t hp() const;
        int atk() const;
        int brk() const;
        int brd() const;
        const std::vector<int>& deadSkillIds() const { return info->deadSkillIds; }
        const std::string& iconName() const;

        std::string transformName;
        std::shared_ptr<const EnemyUnitInfo> info;
        std::shared_ptr<CharaParam> charaParam;
    };

    bool enable = true;
    int id = 0;
    int unitID = 0;
    EnemyRank enemyRank = EnemyRank::Regular;
    int hp = 0;
    /// A single hit of this much is an overkill.
    int overKillHP = 0;
    int atk = 0;
    int defense = 0;
    std::vector<int> deadSkillIds;
    std::vector<BodyPartData> bodyPartData;
    std::vector<Weak> weakData;

    void LoadRecord(const TableRow& row) override;
    bool HasWeak() const { return !weakData.empty(); }

    RECORD(EnemyUnitInfo);
};

} // namespace drevan
