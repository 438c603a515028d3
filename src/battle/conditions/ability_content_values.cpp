/*
 * Decides which parameters a content changes and by how much. IsMatchParam maps the ability's kind
 * and division, or a buff's condition kind, to parameters through the tables; GetValue uses it as
 * its first gate, then checks matching units and applies the amount. A content that has nothing to
 * contribute returns the base value unchanged, so callers can pass a value through it without
 * testing first. IsAttr is a separate question about attribute filters, and GetValue asks neither
 * it nor IsApply.
 */
#include "battle/actors/battle_actor.h"
#include "battle/conditions/ability_content.h"

#include <algorithm>

namespace drevan {

using Content = BattleActorCondition::AbilityContent;
using Kind = AbilityInfo::Kind;
using Division = AbilityDivision;
using Param = ConditionParam;

namespace {

using Params = std::vector<Param>;

// What a buff ability's condition changes, by the condition's kind.
const OrderedMap<ConditionKind, Param> kBuffParams = {
    {ConditionKind::AttackUp, Param::Atk},
    {ConditionKind::AttackDown, Param::Atk},
    {ConditionKind::BreakUp, Param::Brk},
    {ConditionKind::BreakDown, Param::Brk},
    {ConditionKind::BreakDefUp, Param::Brd},
    {ConditionKind::BreakDefDown, Param::Brd},
    {ConditionKind::DefUp, Param::Def},
    {ConditionKind::DefDown, Param::Def},
    {ConditionKind::AvoidUp, Param::AvoidRate},
    {ConditionKind::AvoidDown, Param::AvoidRate},
    {ConditionKind::GuardUp, Param::GuardRate},
    {ConditionKind::GuardDown, Param::GuardRate},
    {ConditionKind::WeakeningRegist, Param::Weakening},
    {ConditionKind::NormBreakUp, Param::NormalBrd},
    {ConditionKind::NewParalysed, Param::Ap},
};

// What anti and guard abilities change, by division; any other division changes attack and break.
const OrderedMap<Division, Params> kVersusParams = {
    {Division::SkillGuard, {Param::SkillGuardAtk, Param::SkillGuardBrd}},
    {Division::ShiftDamage, {Param::ShiftAttack, Param::ShiftBrd}},
    {Division::NormalAttack, {Param::NormalAtk, Param::NormalBrd}},
    {Division::DamageCut, {Param::DamageCutAtk, Param::DamageCutBrd}},
    {Division::ResistPenetration, {Param::GuardRate, Param::AvoidRate}},
};

// What support and dormant abilities change, by division: (support, dormant).
const OrderedMap<Division, std::pair<Params, Params>> kSupportParams = {
    {Division::HP, {{Param::Hp}, {Param::Hp}}},
    {Division::Attack, {{Param::Atk}, {Param::Atk}}},
    {Division::Break, {{Param::Brk}, {Param::Brk}}},
    {Division::Bent, {{Param::Brd}, {Param::Brd}}},
    {Division::SkillGauge, {{Param::Sp}, {Param::Sp}}},
    {Division::AP, {{Param::Ap}, {Param::Ap}}},
    {Division::Critical, {{Param::Critical}, {Param::Critical}}},
    {Division::Damage, {{Param::Critical}, {Param::Critical}}},
    {Division::Guard, {{Param::GuardRate}, {Param::GuardRate}}},
    {Division::Avoid, {{Param::AvoidRate}, {Param::AvoidRate}}},
    {Division::BleedResist, {{Param::Bleed}, {}}},
    {Division::ParalysedResist, {{Param::Paralysed}, {}}},
    {Division::ConfusedResist, {{Param::Confused}, {}}},
    {Division::AttackUpResist, {{Param::AttackUp}, {}}},
    {Division::AttackDownResist, {{Param::AttackDown}, {}}},
    {Division::BreakUpResist, {{Param::BreakUp}, {}}},
    {Division::BreakDownResist, {{Param::BreakDown}, {}}},
    {Division::Def, {{Param::Def}, {Param::Def}}},
    {Division::BleedProbability, {{}, {Param::Bleed}}},
    {Division::ParalysedProbability, {{}, {Param::Paralysed}}},
    {Division::ConfusedProbability, {{}, {Param::Confused}}},
    {Division::AllAbnormalityProbability, {{}, {Param::Bleed, Param::Paralysed, Param::Confused}}},
    {Division::StatusALL, {{Param::Hp, Param::Atk, Param::Brk, Param::Brd}, {}}},
    {Division::AllStatusDownResist, {{Param::StatusDown}, {Param::StatusDown}}},
    {Division::AllStatusDownProbability, {{}, {Param::AttackDown, Param::BreakDown}}},
    {Division::AttackDownProbability, {{}, {Param::AttackDown}}},
    {Division::BreakDownProbability, {{}, {Param::BreakDown}}},
    {Division::CriticalDamage, {{Param::CriticalDamage}, {}}},
    {Division::DefDownResist, {{Param::DefDown}, {}}},
    {Division::ResistPenetration, {{Param::GuardRate, Param::AvoidRate}, {}}},
    {Division::WeakeningResist, {{Param::Weakening}, {}}},
    {Division::Cure, {{Param::Cure}, {Param::Hp}}},
    {Division::HpChange, {{Param::Hp}, {Param::Hp}}},
};

bool Has(const Params& params, Param p) {
    return std::ranges::find(params, p) != params.end();
}

/// Whether a filter on attributes lets this unit through; a filter on anything else lets every unit through.
bool AttributeAccepts(const AbilityEffect::Targeted& filter, const BattleActor& unit) {
    // The filter kind is not tested here, so callers must first make sure that the targets are
    // attributes. An empty target list accepts no unit.
    return std::ranges::find(filter.targets, int(unit.ActorAttribute())) != filter.targets.end();
}

// These filters concern the holder. Anti and guard abilities yield null because theirs concern the
// opponent, which IsAttr handles apart. The result is also null when the ability lacks the
// parameters of its kind.
const AbilityEffect::Targeted* OwnFilter(const AbilityInfo& ability) {
    const auto& parameters = ability.parameters;
    switch (ability.kind) {
    case Kind::Buff: return parameters.buffInfo();
    case Kind::Support: return parameters.supportInfo();
    case Kind::GrowthWeapon: return parameters.growthWeaponInfo();
    case Kind::Sleep: return parameters.sleepInfo();
    default: return nullptr;
    }
}

// Anti info takes precedence, as in the constructor, so the filter and the calculation type come
// from the same entry. Null when the ability has neither.
const AbilityEffect::VersusInfo* VersusOf(const AbilityInfo& ability) {
    if (const auto* anti = ability.parameters.antiInfo()) {
        return anti;
    }
    return ability.parameters.guardInfo();
}

} // namespace

bool Content::IsAttr(const BattleActor* owner, const ActorMask& opponent) const {
    if (const auto* filter = OwnFilter(*_ability)) {
        if (filter->targetKind != AbilityTargetKind::Attribute) {
            return true;
        }
        // A null owner fails only here, where its attribute is needed; other filters have already
        // passed.
        return owner && AttributeAccepts(*filter, *owner);
    }
    if (IsKind(Kind::Anti) || IsKind(Kind::Guard)) {
        const auto* filter = VersusOf(*_ability);
        if (!filter || filter->targetKind != AbilityTargetKind::Attribute) {
            return true;
        }
        // One accepted opponent is enough. An empty mask, or one with only null units, fails an
        // attribute filter.
        for (const Ref<BattleActor>& unit : opponent) {
            if (unit && AttributeAccepts(*filter, *unit)) {
                return true;
            }
        }
        return false;
    }
    return true;
}

// An inactive content matches nothing, and this is how switching it off reaches GetValue.
bool Content::IsMatchParam(Param p) const {
    if (!isActive) {
        return false;
    }
    switch (_ability->kind) {
    case Kind::Buff: {
        const ConditionInfo* buffCondition = condition();
        if (!buffCondition) {
            return false;
        }
        // Condition kinds missing from the table change no parameter. Regenerate is one of them;
        // its effect goes through GetTrunRecovery.
        const auto found = kBuffParams.find(buffCondition->kind);
        return found != kBuffParams.end() && found->second == p;
    }
    case Kind::Anti:
    case Kind::Guard: {
        const auto found = kVersusParams.find(_valueType);
        // The fallback applies only to divisions missing from the table. A listed one such as
        // DamageCut does not also change attack and break.
        return found != kVersusParams.end() ? Has(found->second, p) : p == Param::Atk || p == Param::Brk;
    }
    case Kind::Support:
    case Kind::Sleep: {
        const auto found = kSupportParams.find(_valueType);
        if (found == kSupportParams.end()) {
            return false;
        }
        // The same division can mean different parameters for the two kinds: Cure changes Cure as
        // a support ability but Hp as a dormant one. An empty list, as BleedProbability has for
        // support, matches nothing.
        return Has(IsKind(Kind::Support) ? found->second.first : found->second.second, p);
    }
    default: return false;
    }
}

float Content::GetValue(const BattleActor* owner, Param p, float baseValue, const ActorMask& targets) const {
    if (!IsMatchParam(p)) {
        return baseValue;
    }
    const auto& parameters = _ability->parameters;
    const auto* typeMatch =
        _ability->trigger.kind == AbilityTriggerKind::TypeMatch ? _ability->trigger.param.typeMatch() : nullptr;
    switch (_ability->kind) {
    case Kind::Buff: {
        // Cannot be null here, since IsMatchParam accepts a buff only when its condition exists.
        const ConditionInfo* buffCondition = condition();
        // The rate scales the whole result of GetAmount: a result of 120 at a rate of 1.5 gives
        // 180.
        return BaseInfo::GetAmount(buffCondition->calcType, baseValue, buffCondition->amount, false) * optionRate;
    }
    case Kind::Anti:
    case Kind::Guard: {
        const auto* versus = VersusOf(*_ability);
        if (!versus) {
            return baseValue;
        }
        // Two gates in turn: the units chosen by the trigger must match its own ids, then the
        // given targets must match the ability's filter. Failing either leaves the value
        // untouched.
        if (typeMatch && TypeMatchCount(owner, typeMatch->matchType, typeMatch->id) == 0) {
            return baseValue;
        }
        if (GetMatchCount(versus->targetKind, targets, versus->targets) <= 0) {
            return baseValue;
        }
        // Tells GetAmount whether the break side or the attack side is wanted. Divisions with
        // their own pair of parameters replace the plain Brk test, so an anti ability on normal
        // attacks gives true for NormalBrd and false for NormalAtk.
        bool isBreak = p == Param::Brk;
        if (IsKind(Kind::Anti)) {
            if (_valueType == Division::NormalAttack) {
                isBreak = p == Param::NormalBrd;
            } else if (_valueType == Division::ShiftDamage) {
                isBreak = p == Param::ShiftBrd;
            }
        } else if (_valueType == Division::DamageCut) {
            isBreak = p == Param::DamageCutBrd;
        } else if (_valueType == Division::SkillGuard) {
            isBreak = p == Param::SkillGuardBrd;
        }
        return versus->GetAmount(baseValue, isBreak);
    }
    case Kind::Support: {
        const auto* support = parameters.supportInfo();
        if (!support) {
            return baseValue;
        }
        // Triggers other than the two below apply the amount once, without looking at the targets.
        int repeat = 1;
        if (typeMatch) {
            // Capped at 1, so further matches do not strengthen the effect, and no match leaves
            // the base value. The ids are those of the support ability, but the units come from
            // the trigger's target type, not from the targets argument.
            repeat = std::min(TypeMatchCount(owner, support->targetKind, support->targets), 1);
        } else if (const auto* counts = _ability->trigger.kind == AbilityTriggerKind::Support
                                            ? _ability->trigger.param.support()
                                            : nullptr) {
            const int matches = GetMatchCount(support->targetKind, targets, support->targets);
            // Each step that has been reached adds one application, and entries of 0 or less are
            // ignored. With steps {2, 4, 0}, three matches give 1 and four give 2.
            repeat = int(std::ranges::count_if(counts->counts, [&](int c) { return c > 0 && c <= matches; }));
        }
        float value = baseValue;
        for (int i = 0; i < repeat; ++i) {
            // Applications build on each other: if one added a tenth, two would turn 100 into 121,
            // not 120.
            value = support->GetAmount(value, p);
        }
        return value;
    }
    case Kind::Sleep: {
        const auto* sleep = parameters.sleepInfo();
        // Dormant abilities need a match among the targets, and a TypeMatch trigger adds no
        // further test here.
        return sleep && GetMatchCount(sleep->targetKind, targets, sleep->targets) > 0 ? sleep->GetAmount(baseValue)
                                                                                      : baseValue;
    }
    default: return baseValue;
    }
}

int64_t Content::GetTrunRecovery(int64_t baseValue) const {
    const ConditionInfo* buffCondition = IsKind(Kind::Buff) ? condition() : nullptr;
    // Returns 0 and not baseValue, because the result is the recovery itself. Neither isActive nor
    // the remaining turns are looked at here.
    if (!buffCondition || buffCondition->kind != ConditionKind::Regenerate) {
        return 0;
    }
    return TurnRecovery(*buffCondition, baseValue);
}

// For this division the targets list holds condition kinds instead of ids of units. The division
// is read from the support info, not from _valueType, and isActive is not consulted.
bool Content::isPenetration(ConditionKind kind) const {
    const auto* support = _ability->parameters.supportInfo();
    return IsKind(Kind::Support) && support && support->division == Division::ResistPenetration &&
           std::ranges::find(support->targets, int(kind)) != support->targets.end();
}

} // namespace drevan
