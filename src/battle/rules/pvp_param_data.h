#pragma once

#include "engine/core/schema.h"
#include "units/enums/unit_attribute.h"

namespace drevan {

/// Numbers that depend on a unit's attribute.
struct AttributeRows {
    struct Contents {
        std::vector<int> parameters;
        RECORD(Contents);
    };

    /// An attribute without a row reads the first. Throws when the row is too short.
    int Get(UnitAttribute attribute, int parameter) const;

    /// From attribute 1.
    std::vector<Contents> contents;
    RECORD(AttributeRows);
};

/// How PvP scales the values of units.
struct TypeBoost : AttributeRows {
    NESTED_ENUM(Param, Hp, Atk, Brk, Brd, Def, Max);

    /// As a factor.
    float GetValue(UnitAttribute attribute, Param parameter) const {
        return float(Get(attribute, int(parameter))) / 100;
    }

    RECORD(TypeBoost, AttributeRows);
};

/// Which AI drives a unit in PvP.
struct PvPAIList : AttributeRows {
    NESTED_ENUM(Param, AIID, Max);

    int GetValue(UnitAttribute attribute, Param parameter) const { return Get(attribute, int(parameter)); }

    RECORD(PvPAIList, AttributeRows);
};

/// The tuning of PvP battles.
struct PvPParamData {
    static constexpr std::string_view FileName = "PvPParam";

    float GetValue(UnitAttribute attribute, TypeBoost::Param parameter) const {
        return typeBoostData.GetValue(attribute, parameter);
    }

    TypeBoost typeBoostData;
    PvPAIList aiListData;
    RECORD(PvPParamData);
};

} // namespace drevan
