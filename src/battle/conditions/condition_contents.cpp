/*
 * Implements the effects that a skill, the awake form and a PvP area put on a unit: how each
 * changes a parameter, counts down its turns and writes its snapshot line. GetValue takes the
 * running value and returns the new one, or the same one when the parameter is not its own, so
 * contents can be chained. Remaining turns follow one convention: positive counts down, 0 is
 * finished and negative does not run out.
 */
#include "battle/conditions/condition_contents.h"

#include "battle/actors/battle_actor.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/pvp_area_effect_info.h"
#include "battle/rules/battle_master_tables.h"
#include "battle/rules/chara_status.h"
#include "engine/core/math.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"

#include <fmt/format.h>

namespace drevan {

using Content = BattleActorCondition::SkillContent;
using Param = ConditionParam;

namespace {

/// The turns that the caster's `TurnExtend` supports add to an abnormality it puts on.
int TurnExtension(const BattleActor& caster, ConditionKind kind) {
    // A kind that maps to no parameter cannot be extended, and Max stands for no kind at all, so
    // both leave the turns alone.
    const Param param = ConditionInfo::ConvParamBattleActorCondition(kind);
    if (kind == ConditionKind::Max || param == Param::None) {
        return 0;
    }
    int extra = 0;
    for (const auto& content : caster.battleActorCondition().GetSupportContents()) {
        if (!content->IsAbility()) {
            continue;
        }
        // The IsAbility check above is what makes this downcast valid.
        const AbilityInfo& ability = *static_cast<const BattleActorCondition::AbilityContent&>(*content).abilityInfo();
        const auto* support = ability.parameters.supportInfo();
        if (ability.IsKind(AbilityInfo::Kind::Support) && support && support->division == AbilityDivision::TurnExtend &&
            support->targetKind == AbilityTargetKind::Condition && !support->targets.empty() &&
            support->targets[0] == int(kind)) {
            // Supports chain: each one starts from the total so far, converted to a whole number
            // of turns in between, so their order can matter.
            extra = ToInt(support->GetAmount(float(extra), param));
        }
    }
    return extra;
}

// Which parameter a skill condition changes, by its kind.
const OrderedMap<ConditionKind, Param> kSkillConditionParams = {
    {ConditionKind::AttackUp, Param::Atk},
    {ConditionKind::AttackDown, Param::Atk},
    {ConditionKind::BreakUp, Param::Brk},
    {ConditionKind::BreakDown, Param::Brk},
    {ConditionKind::BreakDefUp, Param::Brd},
    {ConditionKind::BreakDefDown, Param::Brd},
    {ConditionKind::DefUp, Param::Def},
    {ConditionKind::DefDown, Param::Def},
    {ConditionKind::DefDownInBreaked, Param::Def},
    {ConditionKind::AvoidUp, Param::AvoidRate},
    {ConditionKind::AvoidDown, Param::AvoidRate},
    {ConditionKind::GuardUp, Param::GuardRate},
    {ConditionKind::GuardDown, Param::GuardRate},
    {ConditionKind::BleedRegist, Param::Bleed},
    {ConditionKind::ParalysedRegist, Param::Paralysed},
    {ConditionKind::ConfusedRegist, Param::Confused},
    {ConditionKind::SkillCharge, Param::Sp},
    {ConditionKind::WeakeningRegist, Param::Weakening},
    {ConditionKind::Weakening, Param::Weakening},
    {ConditionKind::NormBreakUp, Param::NormalBrd},
    {ConditionKind::NewParalysed, Param::Ap},
    {ConditionKind::CriticalInBreaked, Param::BrkCrtRate},
};

// Which parameter a status effect of a PvP area changes, by its type.
const OrderedMap<PvPAreaEffectParamStatus::Type, Param> kAreaStatusParams = {
    {PvPAreaEffectParamStatus::Type::Hp, Param::Hp},
    {PvPAreaEffectParamStatus::Type::Atk, Param::Atk},
    {PvPAreaEffectParamStatus::Type::Brk, Param::Brk},
    {PvPAreaEffectParamStatus::Type::Brd, Param::Brd},
    {PvPAreaEffectParamStatus::Type::SkillGauge, Param::Sp},
    {PvPAreaEffectParamStatus::Type::Ap, Param::Ap},
    {PvPAreaEffectParamStatus::Type::Critical, Param::Critical},
    {PvPAreaEffectParamStatus::Type::Shift, Param::ShiftAttack},
    {PvPAreaEffectParamStatus::Type::Defence, Param::GuardRate},
    {PvPAreaEffectParamStatus::Type::Avoid, Param::AvoidRate},
    {PvPAreaEffectParamStatus::Type::Def, Param::Def},
};

} // namespace

int64_t BleedDamage(const ConditionInfo& condition, int64_t currentHp) {
    if (condition.calcType == BaseInfo::CalcType::Fixed) {
        return ToInt64(Round(condition.amount));
    }
    // For percentages the cap is applied last and wins over the minimum of 1. With amount 3 and
    // cap 100, 5000 HP gives 150, cut to 100, while 10 HP gives 0.3, raised to 1. Fixed damage
    // skips both limits.
    const int64_t damage = ToInt64(float(currentHp) * condition.amount / 100);
    return std::min<int64_t>(std::max<int64_t>(damage, 1), condition.cap);
}

int64_t TurnRecovery(const ConditionInfo& condition, int64_t maxHp) {
    if (condition.calcType == BaseInfo::CalcType::Fixed) {
        return ToInt64(Round(condition.amount));
    }
    // Rounding up means that any positive percentage of positive HP heals at least 1: 5 percent of
    // 1001 is 50.05 and gives 51.
    return ToInt64(std::ceil(float(maxHp) * condition.amount / 100));
}

Content::SkillContent(std::shared_ptr<const SkillInfo> skillInfo, int overrideTurn, BattleActor* owner,
                      ConditionKind attckKind)
    : _skillInfo(std::move(skillInfo)) {
    int extra = 0;
    if (owner) {
        SetOwnerID(owner);
        // Only a caster can lengthen the turns. A content rebuilt from a snapshot has none, so a
        // stored 4 that already includes an extension of 1 stays 4 instead of becoming 5.
        extra = TurnExtension(*owner, attckKind);
    }
    int buffId = -1;
    if (const auto* buff = _skillInfo->parameters.buff(); buff && _skillInfo->kind == SkillInfo::Kind::Buff) {
        buffId = buff->buffID;
        _remainingTurn = buff->sustainTurn + extra;
    } else if (const auto* buffAttack = _skillInfo->parameters.buffAttack();
               buffAttack && _skillInfo->kind == SkillInfo::Kind::BuffAttack) {
        buffId = buffAttack->buffID;
        _remainingTurn = buffAttack->sustainTurn + extra;
    }
    // An override replaces the skill's own turns but still receives the extension: override 2 with
    // extra 1 lasts 3 turns.
    if (overrideTurn != 0) {
        _remainingTurn = overrideTurn + extra;
    }
    // The record may be null, so the methods below test _condition before they use it.
    _condition = MasterData().Part<BattleMasterTables>().GetConditionInfo(buffId);
    if (_condition && _condition->option == ConditionInfo::OPTION_KIND::AP_LINKAGE && owner &&
        _condition->kind == ConditionKind::DefUp) {
        const float amount = _condition->amount;
        const int ap = owner->charaStatus()->ap();
        if (ap == 0) {
            // Without AP a default record replaces the table's one, so its amount no longer
            // applies but the pointer stays non-null.
            _condition = std::make_shared<const ConditionInfo>();
        } else {
            // The amount cancels out, leaving defence times AP. With amount 0.5, defence 200 and 3
            // AP, optionRate is 600, and a fixed GetValue then adds 0.5 * 600 = 300.
            optionRate = amount * owner->GetDef() * float(ap) / amount;
        }
    }
}

void Content::SetOwnerID(const BattleActor* caster) {
    _ownerID = caster && caster->charaParam ? caster->charaParam->id : 0;
}

bool Content::IsMatchParam(Param p) const {
    if (!_condition) {
        return false;
    }
    // A kind missing from the table matches no parameter, so GetValue leaves the running value
    // untouched for it.
    const auto found = kSkillConditionParams.find(_condition->kind);
    return found != kSkillConditionParams.end() && found->second == p;
}

bool Content::IsFixed() const {
    return _condition && _condition->calcType == BaseInfo::CalcType::Fixed;
}

void Content::OnEndTurn() {
    // The test keeps 0 finished and stops a negative, unlimited count from moving.
    if (_remainingTurn > 0) {
        --_remainingTurn;
    }
}

int64_t Content::GetBleedDamage(int64_t baseValue) const {
    return _condition && _condition->kind == ConditionKind::Bleed ? BleedDamage(*_condition, baseValue) : 0;
}

int64_t Content::GetTrunRecovery(int64_t baseValue) const {
    return _condition && _condition->kind == ConditionKind::Regenerate ? TurnRecovery(*_condition, baseValue) : 0;
}

float Content::GetValue(const BattleActor*, Param p, float baseValue, const ActorMask&) const {
    if (!IsMatchParam(p)) {
        return baseValue;
    }
    // Here a rate amount is a multiplier, not a percentage as in BleedDamage: 1.2 on a base of 100
    // gives 120, while a fixed 20 gives 120 by adding. optionRate scales the amount in both forms.
    if (IsFixed()) {
        return _condition->amount * optionRate + baseValue;
    }
    return _condition->amount * baseValue * optionRate;
}

std::string Content::Export() const {
    // optionRate has to be stored because construction without an owner skips the AP step and
    // leaves it at 1.
    return fmt::format("{}/{}/{}/{}", _skillInfo->id, _remainingTurn, _ownerID, optionRate);
}

void BattleActorCondition::AwakeContent::OnEndTurn() {
    if (remainingTurn > 0) {
        --remainingTurn;
    }
}

float BattleActorCondition::AwakeContent::GetValue(const BattleActor*, Param p, float baseValue,
                                                   const ActorMask&) const {
    if (p != param) {
        return baseValue;
    }
    // Sp and Ap are set rather than changed: with addValue 3 a base of 5 becomes 3, not 8. This
    // ignores isFixed, so these parameters need the add form; the rate form leaves addValue at 0.
    if (p == Param::Sp || p == Param::Ap) {
        return float(addValue);
    }
    return isFixed ? baseValue + float(addValue) : baseValue * mulValue;
}

std::string BattleActorCondition::AwakeContent::Export() const {
    return fmt::format("{}/{}", skillId, remainingTurn);
}

bool BattleActorCondition::PvPAreaContent::IsFixed() const {
    const auto* status = info->effect_param.status();
    // Gauge and memory effects carry a plain number instead of a calculation type, so they count
    // as fixed.
    if (info->effect_kind != PvPAreaEffectInfo::Kind::Status || !status) {
        return true;
    }
    return status->calcType == BaseInfo::CalcType::Fixed;
}

float BattleActorCondition::PvPAreaContent::GetValue(const BattleActor*, Param p, float baseValue,
                                                     const ActorMask&) const {
    switch (info->effect_kind) {
    case PvPAreaEffectInfo::Kind::Status: {
        const auto* status = info->effect_param.status();
        if (!status) {
            return baseValue;
        }
        const auto found = kAreaStatusParams.find(status->type);
        if (found == kAreaStatusParams.end() || found->second != p) {
            return baseValue;
        }
        return BaseInfo::GetAmount(status->calcType, baseValue, status->value, false);
    }
    // The area's parameter replaces the running value here instead of adding to it, so what
    // earlier contents contributed to SpBoost is dropped; ShiftMemory works the same way.
    case PvPAreaEffectInfo::Kind::SkillGauge: return p == Param::SpBoost ? float(parameter) : baseValue;
    case PvPAreaEffectInfo::Kind::ShiftMemory: return p == Param::ShiftMemory ? float(parameter) : baseValue;
    default: return baseValue;
    }
}

} // namespace drevan
