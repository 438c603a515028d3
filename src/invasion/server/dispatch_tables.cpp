/*
 * Lists the fields of the tables behind a dispatch's time, cost and chances, and finds the entry
 * for one difficulty.
 */
#include "invasion/server/dispatch_tables.h"

namespace drevan {

SCHEMA(InvResCalcUnitParamNode, FIELDS(key, value));
SCHEMA(InvResBaseCalcParamNode, FIELDS(unitRarity, min, defaultValue));
SCHEMA(InvResCalcCredit, FIELDS(unitLevel, equipLevel));
SCHEMA(InvResCalcSuccessRate, FIELDS(unitRole, max));
SCHEMA(InvResCalcAdditionalCost, FIELDS(min, averageLevelMax));
SCHEMA(InvResCalcParam, FIELDS(costCredit, returnMinutes, successRate, additionalCostCredit));
SCHEMA(InvResAdjustParam, FIELDS(rateSuccessRate, rateCostCredit, addReturnMinutes));
SCHEMA(InvResOrderDifficultParam, FIELDS(difficulty, orderMaxUnitNum, adjustParamList, returnMinutes));
SCHEMA(InvResOrderParam, FIELDS(difficultyParams, calcParamList));
SCHEMA(InvResGameParams, FIELDS(order));

// Scans the levels in order and returns the first match, so a later duplicate is not reached. The
// pointer leads into difficultyParams and dangles once that vector reallocates or is destroyed.
const InvResOrderDifficultParam* InvResOrderParam::FindLevel(int difficulty) const {
    const auto found = std::ranges::find(difficultyParams, difficulty, &InvResOrderDifficultParam::difficulty);
    return found == difficultyParams.end() ? nullptr : &*found;
}

} // namespace drevan
