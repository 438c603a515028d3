/*
 * Implements the two sorts of content that a legion's store holds: conditions from skills and
 * abilities. The constructors settle duration, condition and calculation type from the master
 * data. After that OnTrigger records the trigger's parameter and says whether an ability fires,
 * IsApply uses the recorded parameter to say whether it still holds, and OnEndTurn counts its
 * ticks down. GetValue first asks IsMatchParam whether the wanted value is touched at all, returns
 * the base unchanged if not, and otherwise applies the amount or gain. Abilities aimed at certain
 * actors are matched through GetMatchCount, so their effect depends on the targets passed in.
 */
#include "areafight/rules/legion_condition.h"

#include "areafight/rules/chara_manager.h"
#include "areafight/rules/legion.h"
#include "engine/core/format.h"
#include "units/master/master_data_holder.h"

namespace drevan::AreaFight {

using Param = LegionConditionParam;
using Kind = ConditionKind;
using TriggerKind = AbilityTrigger::Kind;
using Division = AbilityInfo::Division;
using CalcType = BaseInfo::CalcType;

namespace {

/// Through the caster's fight, whose tables these are; without a caster there is none.
std::shared_ptr<const ConditionInfo> LookUpCondition(const Legion* via, int id) {
    // A null result is a normal outcome: such content matches no value, and AddSkillInfo does not
    // store it.
    if (id < 0 || !via) {
        return nullptr;
    }
    return via->Manager().GetConditionInfo(id);
}

// Only these kinds can have their duration extended by the caster's support abilities in the
// SkillContent constructor.
bool IsAbnormal(Kind kind) {
    return kind == Kind::Bleed || kind == Kind::Paralysed || kind == Kind::Confused || kind == Kind::Weakening ||
           kind == Kind::NewParalysed;
}

/// A percentage raise: the value times (100 + gain) / 100.
float Raise(CalcType calcType, float value, float gain) {
    // With a value of 200 and a gain of 20, a fixed raise gives 220 and a percentage raise 240. A
    // negative gain lowers the value, and 0 leaves it as it is.
    return calcType == CalcType::Fixed ? value + gain : value * (100 + gain) / 100;
}

/// The value that a condition of this kind changes, where the conditions of skills and of abilities agree.
std::optional<Param> SharedKindParam(Kind kind) {
    // Up and Down kinds lead to the same value; the direction lies in the condition's amount. An
    // empty result sends the caller on to the kinds that only it knows.
    switch (kind) {
    case Kind::AttackUp:
    case Kind::AttackDown: return Param::Atk;
    case Kind::DefUp:
    case Kind::DefDown: return Param::Def;
    case Kind::AvoidUp:
    case Kind::AvoidDown: return Param::AvoidRate;
    case Kind::GuardUp:
    case Kind::GuardDown: return Param::GuardRate;
    case Kind::MultiAttackNumUp:
    case Kind::MultiAttackNumDown: return Param::MultiAttackNum;
    case Kind::AttackSpeedUp:
    case Kind::AttackSpeedDown: return Param::AttackSpeed;
    case Kind::MoveSpeedUp:
    case Kind::MoveSpeedDown: return Param::MoveSpeed;
    case Kind::AttackRangeUp:
    case Kind::AttackRangeDown: return Param::AttackRange;
    case Kind::CriticalUp:
    case Kind::CriticalDown: return Param::Critical;
    default: return std::nullopt;
    }
}

/// The value that an ability of this division changes, where support and dormant abilities agree.
std::optional<Param> SharedDivisionParam(Division division) {
    switch (division) {
    case Division::Attack: return Param::Atk;
    case Division::SkillGauge: return Param::Sp;
    case Division::Critical:
    case Division::Damage: return Param::Critical;
    case Division::Guard: return Param::GuardRate;
    case Division::Avoid: return Param::AvoidRate;
    case Division::Def: return Param::Def;
    default: return std::nullopt;
    }
}

// Zero entries are skipped as unset. For {0, 3, 5} a limit of 3 succeeds through the 3, while a
// limit of 2 fails although 0 lies below it.
bool AnyPositiveAtMost(const std::vector<int>& values, int limit) {
    return std::ranges::any_of(values, [limit](int value) { return value != 0 && value <= limit; });
}

} // namespace

// Conditions from skills.

LegionCondition::SkillContent::SkillContent(std::shared_ptr<const SkillInfo> skillInfo, int overrideTurn,
                                            const Legion* caster, Kind attackKind)
    : _skillInfo(std::move(skillInfo)) {
    // Extra ticks that the caster's own support abilities grant to an abnormal condition. Only the
    // first target of such an ability is compared with the kind of the condition.
    int extra = 0;
    if (caster && attackKind != Kind::Max && IsAbnormal(attackKind)) {
        for (const auto& content : caster->legionCondition().GetSupportContents()) {
            const auto* ability = dynamic_cast<const AbilityContent*>(content.get());
            const auto* support = ability ? ability->abilityInfo().parameters.supportInfo() : nullptr;
            if (!support || ability->abilityInfo().kind != AbilityInfo::Kind::Support ||
                support->division != Division::TurnExtend || support->targetKind != AbilityTargetKind::Condition ||
                support->targets.empty() || support->targets.front() != int(attackKind)) {
                continue;
            }
            // Gains build on each other in list order, starting from 0, so a percentage only
            // enlarges what earlier fixed gains have given: fixed 2 and then 50 percent makes 3,
            // the other way round makes 2.
            extra = ToInt(Raise(support->calcType, float(extra), support->gain));
        }
    }
    // Stays at -1 for a skill that puts on no buff, and the look-up then finds no condition.
    int conditionId = -1;
    if (_skillInfo->kind == SkillInfo::Kind::Buff) {
        if (const auto* buff = _skillInfo->GetSkillParam().buff()) {
            conditionId = buff->buffID;
            RemainingTurn = buff->sustainTurn + extra;
        }
    } else if (_skillInfo->kind == SkillInfo::Kind::BuffAttack) {
        if (const auto* buff = _skillInfo->GetSkillParam().buffAttack()) {
            conditionId = buff->buffID;
            RemainingTurn = buff->sustainTurn + extra;
        }
    }
    // An override replaces the whole duration, extension included: 3 ticks plus 2 extra make 5,
    // but with an override of 4 the result is 4.
    if (overrideTurn != 0) {
        RemainingTurn = overrideTurn;
    }
    // The look-up goes through the caster, so content built without one has no condition.
    _condition = LookUpCondition(caster, conditionId);
}

bool LegionCondition::SkillContent::IsFixed() const {
    return _condition && _condition->calcType == CalcType::Fixed;
}

void LegionCondition::SkillContent::OnEndTurn() {
    // Only positive durations count down. Zero stays finished, and a negative duration never
    // reaches it, so it lasts until something else removes the condition.
    if (RemainingTurn > 0) {
        --RemainingTurn;
    }
}

bool LegionCondition::SkillContent::IsMatchParam(Param p) const {
    if (!_condition) {
        return false;
    }
    if (const auto shared = SharedKindParam(_condition->kind)) {
        return p == *shared;
    }
    // Kinds that change no value end in false. Bleed and Regenerate are among them; their amounts
    // are read by GetBleedDamage and GetTrunRecovery instead.
    switch (_condition->kind) {
    case Kind::BreakUp:
    case Kind::DefDownInBreaked: return p == Param::Def;
    case Kind::SkillCharge: return p == Param::Sp;
    case Kind::Weakening: return p == Param::Weakening;
    default: return false;
    }
}

float LegionCondition::SkillContent::GetValue(const Legion&, Param p, float baseValue, const ActorMask&) const {
    if (!IsMatchParam(p)) {
        return baseValue;
    }
    // A fixed amount is scaled by the rate before it is added: amount 30 at rate 0.5 turns 100
    // into 115.
    if (IsFixed()) {
        return _condition->amount * optionRate + baseValue;
    }
    // The amount is a factor here, not a percentage: 1.2 turns 100 into 120 at rate 1. The damage
    // and recovery methods below divide it by 100.
    return _condition->amount * baseValue * optionRate;
}

int64_t LegionCondition::SkillContent::GetBleedDamage(int64_t base) const {
    if (!_condition || _condition->kind != Kind::Bleed) {
        return 0;
    }
    // A fixed amount ignores the base, the minimum of 1 and the cap.
    if (IsFixed()) {
        return RoundToInt(_condition->amount);
    }
    const int64_t damage = ToInt64(float(base) * _condition->amount / 100);
    // For a base of 1000 and an amount of 5 the damage is 50, or 30 under a cap of 30. The cap is
    // applied last, so it wins over the minimum of 1; std::clamp would not allow a cap below 1.
    return std::min(std::max(damage, int64_t{1}), int64_t{_condition->cap});
}

int64_t LegionCondition::SkillContent::GetTrunRecovery(int64_t base) const {
    if (!_condition || _condition->kind != Kind::Regenerate) {
        return 0;
    }
    if (IsFixed()) {
        return RoundToInt(_condition->amount);
    }
    // Unlike bleeding, recovery has neither a minimum nor a cap, so a small base may yield 0.
    return ToInt64(float(base) * _condition->amount / 100);
}

std::string LegionCondition::SkillContent::Export() const {
    // The owner field comes from the base class's OwnerID, which is not overridden here and
    // returns 0.
    return fmt::format("{}/{}/{}/{}", _skillInfo ? _skillInfo->id : 0, RemainingTurn, OwnerID(), optionRate);
}

// Abilities.

LegionCondition::AbilityContent::AbilityContent(const Legion* caster, std::shared_ptr<const AbilityInfo> ability,
                                                int sustain, bool triggered, int trigger, float rate)
    : remainingTurn(sustain),
      triggerParam(trigger),
      isTriggered(triggered),
      optionRate(rate),
      castActor(caster),
      ParentAbilityID(ability->id),
      _ability(std::move(ability)) {
    // The header must keep ParentAbilityID declared before _ability. Members are initialised in
    // that order, and the id is read through the pointer that _ability then takes over.
    if (const auto* guard = _ability->parameters.guardInfo(); _ability->kind == AbilityInfo::Kind::Guard && guard) {
        isFixed = guard->calcType == CalcType::Fixed;
        ValueType = guard->division;
    } else if (const auto* buff = _ability->parameters.buffInfo(); _ability->kind == AbilityInfo::Kind::Buff && buff) {
        _condition = LookUpCondition(castActor, buff->id);
        isFixed = _condition && _condition->calcType == CalcType::Fixed;
    }
}

LegionCondition::AbilityContent::AbilityContent(const Legion* caster, std::shared_ptr<const AbilityInfo> ability,
                                                Division valueType, bool isSleep)
    : castActor(caster), ParentAbilityID(ability->id), ValueType(valueType), _ability(std::move(ability)) {
    // The flag chooses which parameter block tells whether the gain is fixed; a missing block
    // counts as not fixed. This constructor sets no duration, so remainingTurn keeps its -1 and
    // the content never runs out.
    if (isSleep) {
        const auto* sleep = _ability->parameters.sleepInfo();
        isFixed = sleep && sleep->calcType == CalcType::Fixed;
    } else {
        const auto* support = _ability->parameters.supportInfo();
        isFixed = support && support->calcType == CalcType::Fixed;
    }
}

// Kinds for which the recorded parameter sets no threshold. IsApply treats them as in force
// without comparing anything, and the store does not count a held buff of these kinds as already
// applied.
bool LegionCondition::AbilityContent::CheckSleepBuffKind() const {
    switch (_ability->trigger.kind) {
    case TriggerKind::RushAttack:
    case TriggerKind::SkillDamage:
    case TriggerKind::OverKill:
    case TriggerKind::NormalAttack:
    case TriggerKind::TrunStart:
    case TriggerKind::Critical:
    case TriggerKind::TrunEnd:
    case TriggerKind::Avoid:
    case TriggerKind::Guard:
    case TriggerKind::RushReceive:
    case TriggerKind::Combo: return true;
    default: return false;
    }
}

int LegionCondition::AbilityContent::TypeMatchCount(const Legion& owner, AbilityInfo::TargetKind kind,
                                                    std::span<const int> ids) const {
    // The trigger's block says which actors to look at, while the caller says what to look for:
    // the trigger's own ids when testing whether it fires, the support's targets when working out
    // its gain.
    const auto* block = _ability->trigger.param.typeMatch();
    if (!block) {
        return 0;
    }
    const ActorMask targets =
        owner.Manager().GetCharaManager().GetAbilityTargets(const_cast<Legion&>(owner), block->targetType);
    return GetMatchCount(kind, targets, ids);
}

bool LegionCondition::AbilityContent::OnTrigger(Legion& owner, TriggerKind kind, std::span<const int> param) {
    const AbilityTrigger& trigger = _ability->trigger;
    // The first parameter is read without further checks below, so an empty list has to be turned
    // away here.
    if (kind != trigger.kind || !isActive || param.empty()) {
        return false;
    }
    // Recorded even when the ability does not fire, because IsApply compares it later. An ability
    // with an HP threshold of 50 that is told 40 stops applying, and the store drops it at its
    // next trigger.
    triggerParam = param[0];
    bool fires = false;
    switch (kind) {
    case TriggerKind::StartUp: {
        const auto* buff = _ability->parameters.buffInfo();
        // A buff of limited length starts only while the parameter lies below that length: with 10
        // ticks, 4 fires and 10 does not. A length of -1 has no such limit, and any parameter from
        // 0 up will do.
        if (_ability->kind == AbilityInfo::Kind::Buff && buff && buff->sustainTurn != -1) {
            fires = triggerParam < buff->sustainTurn;
        } else {
            fires = triggerParam >= 0;
        }
        break;
    }
    case TriggerKind::SkillCount:
        // Reaching any one lap is enough, so laps {2, 4} fire at 3 as well as at 2 and 4. Repeated
        // firing is held back by the store, which refuses an ability that is already applied.
        fires = trigger.param.skillCount() && AnyPositiveAtMost(trigger.param.skillCount()->triggerLaps, triggerParam);
        break;
    case TriggerKind::SkillCharge:
        fires = trigger.param.skillCharge() && AnyPositiveAtMost(trigger.param.skillCharge()->steps, param[0]);
        break;
    // This threshold works downwards: with a ratio of 30 a parameter of 25 fires and 31 does not.
    case TriggerKind::Pinch: fires = trigger.param.pinch() && param[0] <= trigger.param.pinch()->hpRatio; break;
    case TriggerKind::TurnPassing:
        fires =
            trigger.param.turnPassing() && AnyPositiveAtMost(trigger.param.turnPassing()->triggerTurns, triggerParam);
        break;
    case TriggerKind::TypeMatch: {
        const auto* block = trigger.param.typeMatch();
        // This case and the next return directly, so they leave isTriggered as it was.
        return block && TypeMatchCount(owner, block->matchType, block->id) > 0;
    }
    case TriggerKind::ShiftGauge: {
        const auto* block = trigger.param.shiftGauge();
        if (!block) {
            return false;
        }
        // An entry of -1 is unset. For counts {-1, 3} and a parameter of 5, an exact match fails,
        // while without `match` the 3 counts as reached.
        return std::ranges::any_of(block->counts, [&](int count) {
            return count != -1 && (block->match ? count == triggerParam : count <= triggerParam);
        });
    }
    case TriggerKind::HpRatio: {
        const auto* block = trigger.param.pinch();
        if (!block) {
            return false;
        }
        // The first time it is enough to be at or above the ratio. After that the value must cross
        // it from below: with a ratio of 50, {60, 40} fires again but {80, 60} does not, nor does
        // a single parameter.
        if (!isTriggered) {
            fires = param[0] >= block->hpRatio;
        } else {
            fires = param.size() > 1 && param[1] < block->hpRatio && block->hpRatio <= param[0];
        }
        break;
    }
    // Kinds without a case only have their parameter recorded and do not fire through this method.
    default: break;
    }
    // Reset leaves this flag alone, so an HpRatio ability keeps to the crossing rule once it has
    // fired.
    if (fires) {
        isTriggered = true;
    }
    return fires;
}

void LegionCondition::AbilityContent::OnEndTurn() {
    if (remainingTurn > 0) {
        --remainingTurn;
    }
}

bool LegionCondition::AbilityContent::IsApply(const Legion&) const {
    if (!isActive) {
        return false;
    }
    // Only buffs end here for want of ticks; the exact test against 0 lets a negative duration
    // pass.
    if (_ability->kind == AbilityInfo::Kind::Buff && remainingTurn == 0) {
        return false;
    }
    const AbilityTrigger& trigger = _ability->trigger;
    // Only the first entry sets the threshold, whereas OnTrigger accepts any nonzero one. The two
    // agree for ascending lists without a leading zero: {2, 4} fires and applies at 2, but {4, 2}
    // would fire at 2 and not apply. An empty list gives a threshold of 0.
    const auto firstOf = [](const std::vector<int>& values) { return values.empty() ? 0 : values.front(); };
    switch (trigger.kind) {
    case TriggerKind::Always:
    case TriggerKind::Support:
    case TriggerKind::TypeMatch:
    case TriggerKind::SkillUse: return true;
    case TriggerKind::StartUp: return triggerParam >= 0;
    case TriggerKind::SkillCount:
        return trigger.param.skillCount() && triggerParam >= firstOf(trigger.param.skillCount()->triggerLaps);
    case TriggerKind::SkillCharge:
        return trigger.param.skillCharge() && triggerParam >= firstOf(trigger.param.skillCharge()->steps);
    case TriggerKind::HpRatio: return trigger.param.pinch() && triggerParam >= trigger.param.pinch()->hpRatio;
    default: return CheckSleepBuffKind();
    }
}

bool LegionCondition::AbilityContent::IsAttr(const Legion& owner, const ActorMask& opponent) const {
    const auto& parameters = _ability->parameters;
    const AbilityEffect::Targeted* record = nullptr;
    // Anti and guard abilities are judged by the attributes of the opponents, the other kinds by
    // the owner's.
    bool byOpponent = false;
    switch (_ability->kind) {
    case AbilityInfo::Kind::Buff: record = parameters.buffInfo(); break;
    case AbilityInfo::Kind::Support: record = parameters.supportInfo(); break;
    case AbilityInfo::Kind::GrowthWeapon: record = parameters.growthWeaponInfo(); break;
    case AbilityInfo::Kind::Sleep: record = parameters.sleepInfo(); break;
    case AbilityInfo::Kind::Anti:
        record = parameters.antiInfo();
        byOpponent = true;
        break;
    case AbilityInfo::Kind::Guard:
        record = parameters.guardInfo();
        byOpponent = true;
        break;
    default: return true;
    }
    // An ability without a record, or one aimed at something other than attributes, is not
    // restricted by attribute.
    if (!record || record->targetKind != AbilityTargetKind::Attribute) {
        return true;
    }
    const auto listed = [record](UnitAttribute attribute) {
        return std::ranges::count(record->targets, int(attribute)) > 0;
    };
    if (!byOpponent) {
        return listed(owner.ActorAttribute());
    }
    // One listed opponent is enough. Empty places are skipped, and without any opponent the
    // restriction is not met.
    for (int i = 0; i < opponent.Count; ++i) {
        if (const Legion* legion = opponent[i]; legion && listed(legion->ActorAttribute())) {
            return true;
        }
    }
    return false;
}

bool LegionCondition::AbilityContent::IsWeaponAttr(const Legion* target) const {
    const std::vector<int>* targets = _ability->GetWeaponAtterTargets();
    // Without a weapon restriction everyone passes, even a null target; with one, a null target
    // fails.
    return !targets || IsWeaponAtterApply(target, *targets);
}

bool LegionCondition::AbilityContent::IsWeaponAtterApply(const Legion* legion, const std::vector<int>& targets) {
    if (!legion) {
        return false;
    }
    const int attribute = legion->WeaponAttribute();
    const MasterDataHolder& masters = legion->Manager().GetMasterData();
    // The master data decides whether a listed id covers the weapon's attribute. One hit is
    // enough, and an empty list covers nothing.
    return std::ranges::any_of(targets, [&](int id) { return masters.GetWeaponAttr(id, attribute); });
}

void LegionCondition::AbilityContent::Reset() {
    remainingTurn = sustainTurn;
    optionRate = 1;
}

int LegionCondition::AbilityContent::GetMatchCount(AbilityInfo::TargetKind targetKind, const ActorMask& targets,
                                                   std::span<const int> idList) {
    using TK = AbilityTargetKind;
    int count = 0;
    // Each id is tested against each target, so two legions with attributes 1 and 2 against the
    // ids {1, 2} count 2. Callers use the result both as a yes or no and as a number to compare
    // with thresholds.
    targets.ForEach([&](const Legion& legion) {
        for (const int id : idList) {
            switch (targetKind) {
            // Assigned, not added, so the count stays 1 however many targets there are. The
            // assignment sits inside the loop over ids, so an empty list yields 0 even for All.
            case TK::All: count = 1; break;
            case TK::Character: count += id == legion.CharacterGroup() ? 1 : 0; break;
            // This reads the target's own store, so the result can change with the conditions on
            // another legion.
            case TK::Condition: count += legion.legionCondition().isInvested(Kind(id)) ? 1 : 0; break;
            case TK::Attribute: count += id == int(legion.ActorAttribute()) ? 1 : 0; break;
            case TK::Breed: count += id == int(legion.Kind()) ? 1 : 0; break;
            case TK::Group:
                // Ids of 0 and below name no group. A legion that belongs to the group adds 1 for
                // the id, however often the group appears among its affiliations.
                count += id > 0 && std::ranges::count(legion.Affiliations(), Affiliation(id)) > 0 ? 1 : 0;
                break;
            default: break;
            }
        }
    });
    return count;
}

bool LegionCondition::AbilityContent::IsMatchParam(Param p) const {
    if (!isActive) {
        return false;
    }
    switch (_ability->kind) {
    case AbilityInfo::Kind::Buff: {
        if (!_condition) {
            return false;
        }
        if (const auto shared = SharedKindParam(_condition->kind)) {
            return p == *shared;
        }
        switch (_condition->kind) {
        case Kind::WeakeningRegist: return p == Param::Weakening;
        case Kind::SpGaugeUp:
        case Kind::SpGaugeDown: return p == Param::SkillCharge;
        default: return false;
        }
    }
    case AbilityInfo::Kind::Anti:
    case AbilityInfo::Kind::Guard:
        // Divisions without a case of their own fall through to the attack value. The two that
        // return false change nothing through GetValue.
        switch (ValueType) {
        case Division::SkillGuard:
        case Division::ShiftDamage: return false;
        case Division::NormalAttack: return p == Param::NormalAtk;
        case Division::DamageCut: return p == Param::DamageCutAtk;
        // One ability weakens two values, so it answers to both.
        case Division::ResistPenetration: return p == Param::GuardRate || p == Param::AvoidRate;
        default: return p == Param::Atk;
        }
    case AbilityInfo::Kind::Support:
        if (const auto shared = SharedDivisionParam(ValueType)) {
            return p == *shared;
        }
        switch (ValueType) {
        case Division::HP: return p == Param::Hp;
        // Answers to both values, and GetSupportValue then picks a separate gain for each.
        case Division::StatusALL: return p == Param::Hp || p == Param::Atk;
        case Division::CriticalDamage: return p == Param::CriticalDamage;
        case Division::DefDownResist: return p == Param::DefDown;
        case Division::Cure: return p == Param::Cure;
        case Division::AttackSpeed: return p == Param::AttackSpeed;
        case Division::MoveSpeed: return p == Param::MoveSpeed;
        case Division::AttackRange: return p == Param::AttackRange;
        case Division::MultiAttackNum: return p == Param::MultiAttackNum;
        case Division::SkillCharge: return p == Param::SkillCharge;
        case Division::KnockBack: return p == Param::KnockbackHp;
        default: return false;
        }
    case AbilityInfo::Kind::Sleep:
        if (const auto shared = SharedDivisionParam(ValueType)) {
            return p == *shared;
        }
        // For dormant abilities Cure changes Hp, whereas for support abilities it has a value of
        // its own.
        return (ValueType == Division::HP || ValueType == Division::Cure) && p == Param::Hp;
    default: return false;
    }
}

float LegionCondition::AbilityContent::GetValue(const Legion& owner, Param p, float baseValue,
                                                const ActorMask& targets) const {
    // Returning the base unchanged means no contribution. The helpers below rely on this test and
    // do not look at the parameter again, except where StatusALL needs it to choose a gain.
    if (!IsMatchParam(p)) {
        return baseValue;
    }
    const auto& parameters = _ability->parameters;
    switch (_ability->kind) {
    case AbilityInfo::Kind::Buff: return GetConditionValue(p, baseValue);
    case AbilityInfo::Kind::Anti:
        return parameters.antiInfo() ? GetVersusValue(owner, *parameters.antiInfo(), p, baseValue, targets) : baseValue;
    case AbilityInfo::Kind::Guard:
        return parameters.guardInfo() ? GetVersusValue(owner, *parameters.guardInfo(), p, baseValue, targets)
                                      : baseValue;
    case AbilityInfo::Kind::Support: return GetSupportValue(owner, p, baseValue, targets);
    case AbilityInfo::Kind::Sleep: return GetAwakeSleepValue(p, baseValue, targets);
    default: return baseValue;
    }
}

float LegionCondition::AbilityContent::GetConditionValue(Param, float baseValue) const {
    if (!_condition) {
        return baseValue;
    }
    if (_condition->calcType == CalcType::Fixed) {
        return (baseValue + _condition->amount) * optionRate;
    }
    return baseValue * _condition->amount * optionRate;
}

float LegionCondition::AbilityContent::GetVersusValue(const Legion& owner, const AbilityEffect::VersusInfo& versus,
                                                      Param, float baseValue, const ActorMask& targets) const {
    // A TypeMatch trigger is tested anew each time a value is asked for, so the effect follows the
    // present actors and not those at the time it fired.
    if (const auto* block = _ability->trigger.param.typeMatch();
        _ability->trigger.kind == TriggerKind::TypeMatch &&
        (!block || TypeMatchCount(owner, block->matchType, block->id) == 0)) {
        return baseValue;
    }
    // The ability works only if at least one of the targets fits; more matches do not strengthen
    // it.
    if (GetMatchCount(versus.targetKind, targets, versus.targets) == 0) {
        return baseValue;
    }
    // The percentage here is the whole result and not a raise: a gain of 120 turns 100 into 120,
    // where Raise would need a gain of 20.
    return versus.calcType == CalcType::Fixed ? baseValue + versus.gain : versus.gain / 100 * baseValue;
}

float LegionCondition::AbilityContent::GetSupportValue(const Legion& owner, Param p, float baseValue,
                                                       const ActorMask& targets) const {
    const auto* support = _ability->parameters.supportInfo();
    if (!support) {
        return baseValue;
    }
    int n = 1;
    if (_ability->trigger.kind == TriggerKind::TypeMatch) {
        // Matches only switch the gain on; three matching actors still give it once.
        n = std::min(TypeMatchCount(owner, support->targetKind, support->targets), 1);
    } else if (_ability->trigger.kind == TriggerKind::Support) {
        // With a Support trigger, every threshold that the number of matches reaches adds one
        // application: counts {1, 3, 5} and 3 matches give n = 2. Entries of 0 or less are unset,
        // and without the block nothing applies.
        const int b = GetMatchCount(support->targetKind, targets, support->targets);
        n = 0;
        if (const auto* block = _ability->trigger.param.support()) {
            n = int(std::ranges::count_if(block->counts, [b](int count) { return count > 0 && count <= b; }));
        }
    }
    if (n == 0) {
        return baseValue;
    }
    float gain = support->gain;
    if (support->division == Division::StatusALL) {
        // The array holds the Hp gain first and the Atk gain second. A missing entry becomes 0,
        // which leaves the value unchanged.
        const size_t index = p == Param::Hp ? 0 : 1;
        gain = index < support->gainArray.size() ? support->gainArray[index] : 0;
    }
    float value = baseValue;
    // Percentages compound: a gain of 10 applied twice takes 100 to 110 and then to 121. A fixed
    // gain of 10 ends at 120.
    for (int i = 0; i < n; ++i) {
        value = Raise(support->calcType, value, gain);
    }
    return value;
}

float LegionCondition::AbilityContent::GetAwakeSleepValue(Param, float baseValue, const ActorMask& targets) const {
    const auto* sleep = _ability->parameters.sleepInfo();
    // The gain is applied once if any target matches, whatever the number of matches.
    if (!sleep || GetMatchCount(sleep->targetKind, targets, sleep->targets) == 0) {
        return baseValue;
    }
    return Raise(sleep->calcType, baseValue, sleep->gain);
}

} // namespace drevan::AreaFight
