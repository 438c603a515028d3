/*
 * Turns a row of the unit table into a `MasterUnitInfo` and works out values that grow with level.
 * `LoadRecord` fills every field from columns whose names often differ from the members', with
 * `ReadCurve` gathering the three columns of each growth curve. `Entangle` is a separate step that
 * has to follow loading, and `CalcLeveledValue` is a pure function that takes the curve's numbers
 * as arguments.
 */
#include "units/master/master_unit_info.h"

#include <cmath>

namespace drevan {
namespace {

// For the name "hp" this reads `hp_min`, `hp_max` and `hp_curve`. The masked copies stay absent in
// the result, so loading a row again also drops those made earlier.
UnitInfo::GrowthData ReadCurve(const TableRow& row, const std::string& name) {
    return {row.Int(name + "_min"), row.Int(name + "_max"), row.Float(name + "_curve")};
}

} // namespace

SCHEMA(MasterUnitInfo,
       FIELDS(enable, id, resId, aliasTag, nameTag, characterGroup, kind, role, gender, rarity, attribute, produceType,
              affiliations, picutureBookId, weaponId, levelMax, curveLevelMax, expCurve, hpCurve, atkCurve, defCurve,
              critical, spMax, subActionSkillId, aiType, resonanceItemNum, expAsMaterial, selloutPrice, sellZoPoint,
              friendAbilityId, areaFightAttackSpeedRank, areaFightMoveSpeedRank, areaFightAttackRangeRank,
              areaFightMultiAttackNum, areaFightSkillChargeRank, areaFightKnockbackDistance, areaFightKnockbackHp,
              awakeResourceId, awakeAttack, awakeBreak, awakeBreakDefense, awakeDefenseMultiply, awakeDefenseAdd,
              awakeAddSkillPoint));

// Raises the share of the way to `levelMax` to the power `curve` and scales the span from `min` to
// `max` by it. With min 100, max 1000, curve 2, level 50 and levelMax 99, t is 49/98 = 0.5, its
// square 0.25, and the result 100 + 900 * 0.25 = 325.
int MasterUnitInfo::CalcLeveledValue(int min, int max, float curve, int level, int levelMax) {
    // Widened to 64 bits so that subtracting 1 cannot overflow, even for the lowest int.
    const float t = float(int64_t{level} - 1) / float(int64_t{levelMax} - 1);
    const float value = float(min) + float(int(int64_t{max} - min)) * std::pow(t, curve);
    // A `levelMax` of 1 divides by zero, and a level below 1 with a fractional curve takes a power
    // of a negative number. The check turns the resulting NaN or infinity into 0 before it reaches
    // the conversion to int.
    return std::isfinite(value) && value > 0 ? FloorToInt(value) : 0;
}

void MasterUnitInfo::Entangle() {
    for (GrowthData* growth : {&hpCurve, &atkCurve, &defCurve, &expCurve, &expAsMaterial, &selloutPrice}) {
        growth->Entangle();
    }
}

void MasterUnitInfo::LoadRecord(const TableRow& row) {
    enable = row.Bool("enable");
    id = row.Int("id");
    resId = row.Int("re_id");
    aliasTag = row.Text("alias_tag");
    nameTag = row.Text("name_tag");
    characterGroup = row.Index("chara_group");
    kind = row.Enum<Kind>("kind");
    role = row.Enum<Role>("role");
    gender = row.Enum<Gender>("gender");
    rarity = row.Enum<Rarity>("rarity");
    attribute = row.Enum<Attribute>("attribute");
    produceType = row.Enum<Produce>("produce");
    // The list keeps `MaxGroup` entries, one for each column and in column order.
    affiliations = {row.Enum<Affiliation>("group_id1"), row.Enum<Affiliation>("group_id2"),
                    row.Enum<Affiliation>("group_id3")};
    picutureBookId = row.Int("unit_pb_id");
    weaponId = row.Int("equip_attachment_id");

    levelMax = row.Int("level_max");
    curveLevelMax = row.Int("level_max_curve");
    expCurve = ReadCurve(row, "experience");
    hpCurve = ReadCurve(row, "hp");
    atkCurve = ReadCurve(row, "attack");
    defCurve = ReadCurve(row, "defense");
    critical = row.Float("critical");
    spMax = row.Int("skill_point_max");
    subActionSkillId = row.Int("subaction_skill");
    aiType = row.Int("unitai");
    resonanceItemNum = row.Int("resonance_item_count");
    expAsMaterial = ReadCurve(row, "material_experience");
    selloutPrice = ReadCurve(row, "sell");
    sellZoPoint = row.Int("sell_zopoint");
    friendAbilityId = row.Int("friend_ability_id");

    areaFightAttackSpeedRank = row.Index("attack_speed");
    areaFightMoveSpeedRank = row.Index("move_speed");
    areaFightAttackRangeRank = row.Index("attack_range");
    areaFightMultiAttackNum = row.Int("multi_attack_num");
    areaFightSkillChargeRank = row.Index("area_fight_skill_charge");
    areaFightKnockbackDistance = row.Index("knock_back_distance");
    areaFightKnockbackHp = row.Int("knock_back_defense");

    awakeResourceId = row.Int("awake_resource_id");
    awakeAttack = row.Float("awake_attack");
    awakeBreak = row.Float("awake_break");
    awakeBreakDefense = row.Float("awake_break_defense");
    awakeDefenseMultiply = row.Float("awake_defense_multiply");
    awakeDefenseAdd = row.Int("awake_defense_add");
    awakeAddSkillPoint = row.Int("awake_add_skill_point");
}

} // namespace drevan
