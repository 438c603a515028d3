#pragma once

#include "engine/core/schema.h"

// The tables from which the time, cost and chances of a dispatch are worked out.
namespace drevan {

struct InvResCalcUnitParamNode {
    int key = 0;
    int value = 0;
    RECORD(InvResCalcUnitParamNode);
};

using InvResCalcRows = std::vector<InvResCalcUnitParamNode>;

struct InvResBaseCalcParamNode {
    InvResCalcRows unitRarity;
    int min = 0;
    int defaultValue = 0;
    RECORD(InvResBaseCalcParamNode);
};

using InvResCalcReturnMinutes = InvResBaseCalcParamNode;

/// A row of a level table holds from its key upwards.
struct InvResCalcCredit : InvResBaseCalcParamNode {
    InvResCalcRows unitLevel;
    InvResCalcRows equipLevel;
    RECORD(InvResCalcCredit, InvResBaseCalcParamNode);
};

struct InvResCalcSuccessRate : InvResCalcCredit {
    /// Percentages.
    InvResCalcRows unitRole;
    int max = 0;
    RECORD(InvResCalcSuccessRate, InvResCalcCredit);
};

struct InvResCalcAdditionalCost {
    int min = 0;
    int averageLevelMax = 0;
    RECORD(InvResCalcAdditionalCost);
};

/// What each unit contributes.
struct InvResCalcParam {
    InvResCalcCredit costCredit;
    InvResCalcReturnMinutes returnMinutes;
    InvResCalcSuccessRate successRate;
    InvResCalcAdditionalCost additionalCostCredit;
    RECORD(InvResCalcParam);
};

/// The rates are percentages of each unit's share.
struct InvResAdjustParam {
    int rateSuccessRate = 0;
    int rateCostCredit = 0;
    int addReturnMinutes = 0;
    RECORD(InvResAdjustParam);
};

/// One level of difficulty.
struct InvResOrderDifficultParam {
    int difficulty = 0;
    int orderMaxUnitNum = 0;
    InvResAdjustParam adjustParamList;
    InvResCalcReturnMinutes returnMinutes;
    RECORD(InvResOrderDifficultParam);
};

struct InvResOrderParam {
    /// Null for an unknown level.
    const InvResOrderDifficultParam* FindLevel(int difficulty) const;

    std::vector<InvResOrderDifficultParam> difficultyParams;
    InvResCalcParam calcParamList;
    RECORD(InvResOrderParam);
};

struct InvResGameParams {
    InvResOrderParam order;
    RECORD(InvResGameParams);
};

} // namespace drevan
