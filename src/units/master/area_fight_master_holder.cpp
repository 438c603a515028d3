/*
 * Loads the area fight tables and answers what a parameter is at a rank, which row a value reaches
 * and how far a value may go. Row order matters: the first and last rows give the ends of each
 * range, and the search walks forward from the first.
 */
#include "units/master/area_fight_master_holder.h"

#include "shell/util/picking.h"

namespace drevan {

Routine AreaFightMasterHolder::LoadMasterTables() {
    co_await LoadAreaFightParam();
    co_await LoadAreaFightSetBonus();
}

// Goes through `SetParamInfos` instead of filling the table directly, because the ranges must be
// rebuilt with the rows.
Routine AreaFightMasterHolder::LoadAreaFightParam() {
    return LoadMaterTable<AreaFightParamInfo>(
        "AreaFightParamTable", [this](std::vector<AreaFightParamInfo> rows) { SetParamInfos(std::move(rows)); });
}

Routine AreaFightMasterHolder::LoadAreaFightSetBonus() {
    return LoadMaterTable("AreaFightSetBonusTable", areaFightSetBonusInfos);
}

void AreaFightMasterHolder::SetParamInfos(std::vector<AreaFightParamInfo> rows) {
    // The ranges need a first and a last row. Throwing here also leaves the rows and ranges
    // already held untouched.
    if (rows.empty()) {
        throw std::runtime_error("AreaFightParamTable has no rows");
    }
    areaFightInfos.Assign(std::move(rows));
    InitializeAreaFightParamRange();
}

void AreaFightMasterHolder::InitializeAreaFightParamRange() {
    const auto& rows = areaFightInfos.rows();
    for (const ParamType type : EnumValues<ParamType>()) {
        areaFightParamRange.insert_or_assign(
            type, EntangleRangeInt(rows.front()->param.Get(type), rows.back()->param.Get(type)));
    }
}

int AreaFightMasterHolder::GetValue(ParamType type, int rank) const {
    const auto row = GetAreaFightParamInfo(rank);
    if (!row) {
        throw std::out_of_range("AreaFightParamTable has no rank " + std::to_string(rank));
    }
    return row->param.Get(type);
}

// Finds the last row reached without a gap. Attack speed improves downwards, so its test is
// reversed: thresholds 50, 40, 30 and a value of 35 give the second row. For other types, 100,
// 150, 200 and 160 also give the second. A value short of the first threshold still gets the first
// row.
const AreaFightParamInfo& AreaFightMasterHolder::GetParamInfo(ParamType type, int value) const {
    const auto& rows = areaFightInfos.rows();
    const auto reaches = [&](size_t index) {
        const int threshold = rows[index]->param.Get(type);
        return type == ParamType::AttackSpeed ? value <= threshold : value >= threshold;
    };
    size_t best = 0;
    while (best + 1 < rows.size() && reaches(best + 1)) {
        ++best;
    }
    return *rows.at(best);
}

int AreaFightMasterHolder::ClampParam(ParamType type, int value) const {
    // A type without a range, as before the table is loaded, returns the value unchanged.
    return areaFightParamRange.contains(type) ? (*this)[type].Clamp(value) : value;
}

auto AreaFightMasterHolder::GetAreaFightSetBonusLookup(AreaFight::SetBonus::ConditionType category) const
    -> SetBonuses {
    return Where(areaFightSetBonusInfos.rows(), &AreaFightSetBonus::category, category);
}

} // namespace drevan
