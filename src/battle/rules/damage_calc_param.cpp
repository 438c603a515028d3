/*
 * Answers two kinds of lookup for the damage formula: what a hit count earns from the combo rows,
 * and which attributes do best against one another. The combo functions work on rows passed in by
 * the caller, while the attribute functions read the matrix through GetAttributeValue and share
 * one search for the highest rate.
 */
#include "battle/rules/damage_calc_param.h"

#include "engine/core/function_ref.h"
#include "units/master/unit_info.h"

namespace drevan {

SCHEMA(DamageCalcParam::ComboInfo, FIELDS(_comboCount, _damageRate, _spPerHit, _damageBreakScale));
SCHEMA(DamageCalcParam::AttributeVector, FIELDS(vector));
SCHEMA(DamageCalcParam, FIELDS(_damageInfo, shieldRate, criticalRate, minRandom, maxRandom, randomSampleCount,
                               attributeMatrix, areaFightKnockbackDamage));

namespace {

using ComboInfo = DamageCalcParam::ComboInfo;

const ComboInfo* RowAt(std::span<const ComboInfo> rows, int count) {
    const auto found = std::ranges::find(rows, count, &ComboInfo::_comboCount);
    return found == rows.end() ? nullptr : &*found;
}

/// The attributes with the highest rate, which must reach `best`.
std::vector<UnitAttribute> Highest(float best, FunctionRef<float(UnitAttribute)> rateOf) {
    std::vector<UnitAttribute> found;
    for (int number = int(UnitAttribute::Strength); number < int(UnitAttribute::MAX); ++number) {
        const float rate = rateOf(UnitAttribute(number));
        // A higher rate discards the earlier finds, and the equality test below then adds the new
        // one along with later ties. Starting from 1, rates of 1, 1.5 and 1.5 leave the last two.
        if (rate > best) {
            best = rate;
            found.clear();
        }
        if (rate == best) {
            found.push_back(UnitAttribute(number));
        }
    }
    return found;
}

} // namespace

float ComboInfo::GetDamageRate(std::span<const ComboInfo> rows, int count) {
    // Needs rows in ascending count, as it takes the row before the first one beyond the count.
    // With rows at 5 and 10, a count of 7 uses the row at 5, 12 uses the row at 10, and 3 gives 1.
    const auto ahead = std::ranges::find_if(rows, [count](const ComboInfo& row) { return row._comboCount > count; });
    return ahead == rows.begin() ? 1 : std::prev(ahead)->_damageRate;
}

int ComboInfo::GetSpPerHit(std::span<const ComboInfo> rows, int count) {
    const ComboInfo* row = RowAt(rows, count);
    // A count without a row still earns 1, whereas a row may set 0.
    return row ? row->_spPerHit : 1;
}

int ComboInfo::GetDamageBreakScale(std::span<const ComboInfo> rows, int count) {
    const ComboInfo* row = RowAt(rows, count);
    return row ? row->_damageBreakScale : 0;
}

bool ComboInfo::IsRoundCombo(std::span<const ComboInfo> rows, int count) {
    const ComboInfo* row = RowAt(rows, count);
    // A row that changes just the damage rate does not qualify.
    return row && (row->_spPerHit != 0 || row->_damageBreakScale != 0);
}

float DamageCalcParam::GetAttributeValue(UnitAttribute attacker, UnitAttribute defender) const {
    return attributeMatrix[UnitInfo::ToTableIndex(attacker)].vector[UnitInfo::ToTableIndex(defender)];
}

std::vector<UnitAttribute> DamageCalcParam::GetGoodAttribute(UnitAttribute attribute) const {
    // Starting from 0 finds the best defenders even when all rates are below 1.
    return Highest(0, [&](UnitAttribute defender) { return GetAttributeValue(attribute, defender); });
}

std::vector<UnitAttribute> DamageCalcParam::GetBadAttribute(UnitAttribute attribute) const {
    // Starting from 1 leaves the list empty when every attacker's rate is below 1.
    return Highest(1, [&](UnitAttribute attacker) { return GetAttributeValue(attacker, attribute); });
}

} // namespace drevan
