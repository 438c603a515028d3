/*
 * Turns an enemy table row into typed fields, and works out which attribute or kind a weak point
 * stands for. Loading keeps a weak point's number as written, 0 included. That 0 is resolved only
 * on request, against the unit's own attribute or kind, which the caller passes in.
 */
#include "units/master/enemy_unit_info.h"

#include "engine/core/format.h"
#include "units/master/damage_calc_attribute.h"
#include "units/master/master_unit_info.h"

namespace drevan {

SCHEMA(EnemyUnitInfo::Weak, FIELDS(type, point));
SCHEMA(EnemyUnitInfo::BodyPartData, FIELDS(transformId, enemyUnitId));
SCHEMA(EnemyUnitInfo,
       FIELDS(enable, id, unitID, enemyRank, hp, overKillHP, atk, defense, deadSkillIds, bodyPartData, weakData));

namespace {

// A missing column or a lone "0" means no weak points. A piece with fewer than two numbers throws,
// and the message names the enemy's id.
std::vector<EnemyUnitInfo::Weak> ReadWeakPoints(const TableRow& row) {
    constexpr std::string_view kColumn = "weak_point";
    if (!row.Has(kColumn) || row.Text(kColumn) == "0") {
        return {};
    }
    std::vector<EnemyUnitInfo::Weak> points;
    for (const std::string& piece : row.Texts(kColumn)) {
        const std::vector<int> pair = BaseInfo::splitIntValues(piece, '-');
        if (pair.size() < 2) {
            throw std::runtime_error(Format("敵キャラID:{0}の{1}({2})が基底のフォーマットと相違しております",
                                            row.Int("id"), kColumn, row.Text(kColumn)));
        }
        // The piece "1-2" gives type 1, Attribute, and point 2, Speed; numbers after the second
        // are ignored.
        points.push_back({EnemyUnitInfo::WeakType(pair[0]), pair[1]});
    }
    return points;
}

} // namespace

void EnemyUnitInfo::LoadRecord(const TableRow& row) {
    enable = !row.Has("enable") || row.Bool("enable");
    id = row.Int("id");
    unitID = row.Int("unit_id");
    enemyRank = EnemyRank(row.Int("enemy_rank"));
    hp = row.Int("hp");
    overKillHP = row.Int("hp_overkill");
    atk = row.Int("attack");
    defense = row.Int("defense");
    weakData = ReadWeakPoints(row);
    deadSkillIds = row.Ints("dead_skill_id");
    std::erase_if(deadSkillIds, [](int skillId) { return skillId <= 0; });

    const std::vector<int> transforms = LoadIntArray(row, "transform_id");
    const std::vector<int> units = LoadIntArray(row, "enemy_unit_id");
    // The loop below appends, so a record that is loaded again must start empty.
    bodyPartData.clear();
    // The columns pair by position: transforms {3, 0, 5} with units {10, 11} give only (3, 10),
    // since a 0 voids its pair and 5 has no partner.
    for (size_t i = 0; i < std::min(transforms.size(), units.size()); ++i) {
        if (transforms[i] > 0 && units[i] > 0) {
            bodyPartData.push_back({transforms[i], units[i]});
        }
    }
}

UnitKind EnemyUnitInfo::Weak::GetAffiliation(Kind baseKind) const {
    return point != 0 ? Kind(point) : MasterUnitInfo::GetAntiKind(baseKind);
}

UnitAttribute EnemyUnitInfo::Weak::GetAttribute(Attribute baseAttribute, const IDamageCalcAttribute& attributes) const {
    if (point != 0) {
        return Attribute(point);
    }
    // The answers come in ascending order, so among several strong attributes the lowest-numbered
    // one is taken.
    const std::vector<Attribute> strongest = attributes.GetBadAttribute(baseAttribute);
    return strongest.empty() ? Attribute{} : strongest.front();
}

} // namespace drevan
