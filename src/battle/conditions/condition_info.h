#pragma once

#include "data/master/base_info.h"
#include "units/abilities/condition_kind.h"
#include "units/abilities/condition_param.h"

namespace drevan {

/// A row of "ConditionTable": a status effect that sits on a unit. A blank one is legal and changes nothing.
struct ConditionInfo : BaseInfo {
    using Kind = ConditionKind;
    NESTED_ENUM(Category, None, Abnormality, StatusUp, StatusDown, Provocation, Advantageous, Status, Max,
                Ability = 99);
    NESTED_ENUM(ParamActionType, None, Up, Down);
    /// With `AP_LINKAGE` the effect grows with the caster's defence and action points, and uses those up.
    NESTED_ENUM(OPTION_KIND, NONE, AP_LINKAGE);

    int id = 0;
    std::string nameTag;
    std::string textTag;
    /// Within a category, a newer condition replaces an older one of its group.
    int group = 0;
    Kind kind{};
    /// A `Ratio` amount is a factor, except that bleeding and regeneration take a percentage of HP.
    CalcType calcType{};
    int prob = 0;
    float amount = 0;
    /// The most that one tick of bleeding takes.
    int cap = 0;
    OPTION_KIND option = OPTION_KIND::NONE;

    void LoadRecord(const TableRow& row) override;

    static Category getCategory(Kind kind);
    /// The value that the kind changes, and which way.
    static ConditionParam GetKindParam(Kind kind);
    static ParamActionType GetKindDownType(Kind kind);
    static LegionConditionParam GetKindLegionConditionParam(Kind kind);
    /// Whether a fixed amount of this kind is shown as a rate.
    static bool CheckFixedValueIsConvartRatio(Kind kind);
    /// The parameter that stands for an abnormality.
    static ConditionParam ConvParamBattleActorCondition(Kind kind);
    /// The id of the sound effect of a condition that lands.
    static std::optional<int> GetSoundId(Kind kind);
    static void SoundSe(Kind kind);

    RECORD(ConditionInfo);
};

/// A condition with a list of numbers. No current table is of this type.
struct BloodConditionInfo : BaseInfo {
    int id = 0;
    int condition = 0;
    std::vector<int> parameters;

    void LoadRecord(const TableRow& row) override;
    RECORD(BloodConditionInfo);
};

} // namespace drevan
