#pragma once

#include "data/master/base_info.h"

#include <variant>

namespace drevan {

/// Changes one value of the units that it reaches.
struct PvPAreaEffectParamStatus {
    NESTED_ENUM(Type, Hp = 1, Atk, Brk, Brd, SkillGauge, Ap, Critical, Damage, Shift, Defence, Avoid, Def, AllStyle,
                InvasionPoint, MedalPoint);

    void WriteToStream(RecordWriter& writer) const;
    void ReadFromByteArray(ByteArrayReader& reader);
    std::string ToString() const;

    Type type{};
    BaseInfo::CalcType calcType{};
    /// A `Ratio` is a plain factor, not a percentage.
    float value = 0;
};

/// Amounts of which a battle draws one, for all the units that it reaches.
struct PvPAreaEffectParamGauges {
    void WriteToStream(RecordWriter& writer) const;
    void ReadFromByteArray(ByteArrayReader& reader);

    std::vector<int> gauges;
};

struct PvPAreaEffectParamSkillGauge : PvPAreaEffectParamGauges {};
struct PvPAreaEffectParamShiftMemory : PvPAreaEffectParamGauges {};

/// Gives abilities to the units that it reaches.
struct PvPAreaEffectParamAbilityConvert {
    void WriteToStream(RecordWriter& writer) const;
    void ReadFromByteArray(ByteArrayReader& reader);

    std::vector<int> abilityIDs;
};

using PvPAreaEffectParam = std::variant<std::monostate, PvPAreaEffectParamStatus, PvPAreaEffectParamSkillGauge,
                                        PvPAreaEffectParamShiftMemory, PvPAreaEffectParamAbilityConvert>;

/// A row of "PvPAreaEffectTable": a rule of a PvP area.
struct PvPAreaEffectInfo : BaseInfo {
    NESTED_ENUM(Kind, Status = 1, Condition, SkillGauge = 4, ShiftMemory, Critical, ResetLatent, AbilityConvert,
                ServerControl = 99);
    /// `Players` are the side that owns the area.
    NESTED_ENUM(Target, All, Players, Enemies);
    /// What `Ids` are ids of.
    NESTED_ENUM(Condition, All, CharacterGroup, Attribute = 4, Breed, Group, Gender, WeaponAttribute);

    /// Each view is null unless the effect is of its kind.
    struct Parameters {
        auto* status() const { return std::get_if<PvPAreaEffectParamStatus>(&baseParam); }
        auto* skillGauge() const { return std::get_if<PvPAreaEffectParamSkillGauge>(&baseParam); }
        auto* shiftMemory() const { return std::get_if<PvPAreaEffectParamShiftMemory>(&baseParam); }
        auto* abilityConvert() const { return std::get_if<PvPAreaEffectParamAbilityConvert>(&baseParam); }
        std::string ToString() const { return status() ? status()->ToString() : ""; }

        PvPAreaEffectParam baseParam;
    };

    void LoadRecord(const TableRow& row) override;
    void Initialize() { MakeEffect(); }
    /// Builds `effect_param` from `args`, and throws when they do not suit the kind.
    void MakeEffect();

    Target EffectTarget() const { return Target(effect_targets.at(0)); }
    Condition EffectCondition() const { return Condition(effect_targets.at(1)); }
    /// A lone 0 when the row names none.
    std::vector<int> Ids() const;
    /// Empty unless the effect is of that kind. Throws for a kind that never has parameters.
    PvPAreaEffectParam GetParam(Kind kind) const;

    int id = 0;
    Kind effect_kind{};
    std::vector<std::string> args;
    /// The target, the condition, and then its ids.
    std::vector<int> effect_targets;
    RECORD(PvPAreaEffectInfo);

    Parameters effect_param;
};

} // namespace drevan
