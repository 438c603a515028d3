#pragma once

#include "data/master/base_info.h"
#include "units/abilities/ability_enums.h"
#include "units/abilities/condition_param.h"

// The numbers of an ability, one record for each kind, read from its `param` and `args`. Too few `args` throw
// `std::out_of_range`. Every `Ratio` here is a percentage.
namespace drevan::AbilityEffect {

using Args = const std::vector<int>&;

/// The units that an effect counts or applies to.
struct Targeted {
    AbilityTargetKind targetKind = AbilityTargetKind::All;
    std::vector<int> targets;
};

/// Puts a condition on units.
struct BuffInfo : Targeted {
    BuffInfo(std::string_view param, Args args);
    std::string ToString() const;

    /// Of the condition.
    int id;
    int prob;
    /// -1 for no limit.
    int sustainTurn;
    /// Whether an event hands the condition to the matching units of `targetType`.
    bool targetSelect;
    AbilityRange targetType{};
};

/// Changes the hits exchanged with certain opponents.
struct VersusInfo : Targeted {
    VersusInfo(std::string_view param, Args args);
    float GetAmount(float src, bool isBreak) const;
    std::string ToString() const;

    float gain;
    float breakGain;
    BaseInfo::CalcType calcType;
    AbilityDivision division;
};

/// For hits dealt.
struct AntiInfo : VersusInfo {
    using VersusInfo::VersusInfo;
};

/// For hits taken.
struct GuardInfo : VersusInfo {
    using VersusInfo::VersusInfo;
};

/// Raises a value for as long as it is in force.
struct SupportInfo : Targeted {
    SupportInfo(std::string_view param, Args args);
    /// `p` matters to `StatusALL` only.
    float GetAmount(float src, ConditionParam p = ConditionParam::None) const;
    std::string ToString() const;

    float gain;
    /// For `StatusALL`: HP, attack, break, break defence.
    std::vector<float> gainArray;
    AbilityDivision division;
    BaseInfo::CalcType calcType;
};

struct GrowthWeaponInfo : Targeted {
    GrowthWeaponInfo(std::string_view param, Args args);
    float GetAmount(float src) const;
    std::string ToString() const;

    int gain;
    BaseInfo::CalcType calcType;
};

/// Lies dormant, and acts once at each event of its trigger.
struct SleepInfo : Targeted {
    SleepInfo(std::string_view param, Args args);
    float GetAmount(float src) const;
    std::string ToString() const;

    float gain;
    AbilityDivision division;
    BaseInfo::CalcType calcType;
    AbilityRange targetType;
};

/// A group of other abilities.
struct MultipleInfo {
    MultipleInfo(std::string_view param, Args args);
    const std::array<int, 6>& getIds() const { return ids; }

    /// Unused places hold 0 or less.
    std::array<int, 6> ids{};
};

struct OutGameInfo {
    OutGameInfo(std::string_view param, Args args);
    bool IsRewardUp() const { return kind == OutGameKind::RewardUp && gain > 0; }

    float gain;
    OutGameKind kind;
    BaseInfo::CalcType calcType;
};

/// Grants an area-fight formation.
struct FormationInfo {
    FormationInfo(std::string_view param, Args args) : formationId(BaseInfo::GetInt(param)) {}
    int GetFormationId() const { return formationId; }

    int formationId;
};

} // namespace drevan::AbilityEffect
