/*
 * Decodes an ability's param and args into typed records and applies their gains to values. The
 * place of a number in args gives its meaning, and the places differ from record to record.
 * Records with a free list of targets read it from the tail of args through TargetsFrom. Support,
 * growth and sleep gains go through Raise, while versus gains are used as they stand.
 */
#include "units/abilities/ability_effects.h"

#include <fmt/format.h>

namespace drevan::AbilityEffect {

namespace {

using CalcType = BaseInfo::CalcType;

/// The target kind at `index`, and the ids that follow it.
Targeted TargetsFrom(Args args, size_t index) {
    // The checked read throws when the index is missing. The base is built before the members, so
    // this also proves that the lower places exist, and constructors may read those unchecked.
    const auto kind = AbilityTargetKind(args.at(index));
    // The list is empty when the kind is the last number.
    return {kind, {args.begin() + ptrdiff_t(index) + 1, args.end()}};
}

/// A `Ratio` gain comes on top of the whole.
float Raise(CalcType calcType, float src, float gain) {
    // A Ratio gain of 20 is passed on as 120, so 200 becomes 240; other types pass the gain
    // unchanged.
    return BaseInfo::GetAmount(calcType, src, gain + (calcType == CalcType::Ratio ? 100.0f : 0.0f), true);
}

std::string Describe(CalcType calcType, const Targeted& effect) {
    return fmt::format("calcType = {}, targetKind = {}, targets = [{}]", EnumName(calcType),
                       EnumName(effect.targetKind), fmt::join(effect.targets, ", "));
}

template <class Effect>
std::string DescribeSupport(const Effect& effect) {
    return fmt::format("Support: gain = {}, division = {}, {}", effect.gain, EnumName(effect.division),
                       Describe(effect.calcType, effect));
}

} // namespace

// Below 1, the third number means no targets, and three numbers are enough. Otherwise a target
// kind must follow: 100, 3, 2, 1, 7 gives prob 100, three turns, range FriendAll, kind Character
// and id 7.
BuffInfo::BuffInfo(std::string_view param, Args args)
    : Targeted(args.at(2) >= 1 ? TargetsFrom(args, 3) : Targeted()),
      id(BaseInfo::GetInt(param)),
      prob(args[0]),
      sustainTurn(args[1]),
      targetSelect(args[2] >= 1),
      targetType(AbilityRange(targetSelect ? args[2] : 0)) {}

std::string BuffInfo::ToString() const {
    return fmt::format("BuffInfo: id = {}, prob = {}, sustainTurn = {}", id, prob, sustainTurn);
}

// Takes exactly two targets and needs six numbers. A negative fifth one stands for a break gain of
// 100, which as a Ratio leaves the value as it was.
VersusInfo::VersusInfo(std::string_view param, Args args)
    : Targeted{AbilityTargetKind(args.at(1)), {args.at(2), args.at(3)}},
      gain(BaseInfo::GetFloat(param)),
      breakGain(args.at(4) < 0 ? 100.0f : float(args[4])),
      calcType(CalcType(args[0])),
      division(AbilityDivision(args.at(5))) {}

// Unlike Raise, nothing is added here: a Ratio gain of 150 means one and a half times the value.
float VersusInfo::GetAmount(float src, bool isBreak) const {
    return BaseInfo::GetAmount(calcType, src, isBreak ? breakGain : gain, true);
}

std::string VersusInfo::ToString() const {
    return fmt::format("Anti: gain = {}, {}", gain, Describe(calcType, *this));
}

SupportInfo::SupportInfo(std::string_view param, Args args)
    : Targeted(TargetsFrom(args, 2)),
      gain(BaseInfo::GetFloat(param)),
      gainArray(BaseInfo::splitFloatValues(param)),
      division(AbilityDivision(args[0])),
      calcType(CalcType(args[1])) {}

float SupportInfo::GetAmount(float src, ConditionParam p) const {
    if (division != AbilityDivision::StatusALL) {
        return Raise(calcType, src, gain);
    }
    // A p of 1 picks the first gain. A p of 0 wraps to the largest size_t, fails the bounds check
    // and returns src unchanged, as does a p past the end of the list.
    const size_t index = size_t(p) - 1;
    return index < gainArray.size() ? Raise(calcType, src, gainArray[index]) : src;
}

std::string SupportInfo::ToString() const {
    return DescribeSupport(*this);
}

GrowthWeaponInfo::GrowthWeaponInfo(std::string_view param, Args args)
    : Targeted(TargetsFrom(args, 1)), gain(BaseInfo::GetInt(param)), calcType(CalcType(args[0])) {}

float GrowthWeaponInfo::GetAmount(float src) const {
    return Raise(calcType, src, float(gain));
}

std::string GrowthWeaponInfo::ToString() const {
    return fmt::format("GrowthWeaponInfo: gain = {}, {}", gain, Describe(calcType, *this));
}

SleepInfo::SleepInfo(std::string_view param, Args args)
    : Targeted(TargetsFrom(args, 3)),
      gain(BaseInfo::GetFloat(param)),
      division(AbilityDivision(args[0])),
      calcType(CalcType(args[1])),
      targetType(AbilityRange(args[2])) {}

float SleepInfo::GetAmount(float src) const {
    return Raise(calcType, src, gain);
}

std::string SleepInfo::ToString() const {
    return DescribeSupport(*this);
}

MultipleInfo::MultipleInfo(std::string_view param, Args args) {
    ids[0] = BaseInfo::GetInt(param);
    // Copies at most five ids behind the first and drops the rest. A param of 10 with args 11 and
    // 12 gives 10, 11, 12, 0, 0, 0.
    std::copy_n(args.begin(), std::min(args.size(), ids.size() - 1), ids.begin() + 1);
}

// No target list has checked the length here, so both reads check it themselves.
OutGameInfo::OutGameInfo(std::string_view param, Args args)
    : gain(BaseInfo::GetFloat(param)), kind(OutGameKind(args.at(0))), calcType(CalcType(args.at(1))) {}

} // namespace drevan::AbilityEffect
