/*
 * Reads one rank's numbers and text colours from a table row and gives out a single number by its
 * type.
 */
#include "units/master/area_fight_param_info.h"

namespace drevan {

SCHEMA(AreaFightParamInfo::Param, FIELDS(AttackSpeed, MoveSpeed, AttackRange, SkillGaugeCharge, KnockbackPower));
SCHEMA(AreaFightParamInfo::TextData, FIELDS(rankTextTag, rankTextGradientTop, rankTextGradientBottom, rankTextOutline));
SCHEMA(AreaFightParamInfo, FIELDS(id, param, textData));

// The array repeats the order of `ParamType`, so MoveSpeed, 1, picks the second element; a type
// past the last throws.
int AreaFightParamInfo::Param::Get(ParamType type) const {
    return std::array{AttackSpeed, MoveSpeed, AttackRange, SkillGaugeCharge, KnockbackPower}.at(size_t(type));
}

void AreaFightParamInfo::LoadRecord(const TableRow& row) {
    // The columns hold hex text: "FF8000FF" becomes 0xFF8000FF, and text that starts with no
    // number throws.
    const auto color = [&](std::string_view column) { return uint32_t(std::stoul(row.Text(column), nullptr, 16)); };
    id = row.Int("id");
    param = {row.Int("attack_speed"), row.Int("move_speed"), row.Int("attack_range"),
             row.Int("area_fight_skill_charge"), row.Int("knock_back_distance")};
    textData = {row.Text("text_tag"), color("text_gradient_top"), color("text_gradient_bottom"), color("text_outline")};
}

} // namespace drevan
