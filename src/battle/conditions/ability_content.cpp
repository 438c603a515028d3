/*
 * Builds an ability content and runs its trigger life cycle: the constructors read how its amount
 * is calculated, OnTrigger records the latest event value in triggerParam and tells whether the
 * event fires, and IsApply later judges from that stored value whether the content is in force.
 * Turn counting ends a content by bringing remainingTurn to 0, while a negative count never runs
 * down. Type matches and target matches both go through GetMatchCount, which can lead back into
 * the conditions of units, so the counting is guarded against re-entry.
 */
#include "battle/conditions/ability_content.h"
#include "battle/conditions/roster_of.h"

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/rules/battle_master_tables.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

#include <algorithm>
#include <fmt/format.h>

namespace drevan {

using Content = BattleActorCondition::AbilityContent;
using Kind = AbilityInfo::Kind;
using Trigger = AbilityTriggerKind;

// The id is read from abilityInfo before the pointer is moved into _ability. This relies on the
// declaration order in the class, where ParentAbilityID precedes _ability; swapping them would
// read a moved-from pointer. For the same reason the body uses _ability.
Content::AbilityContent(Ref<BattleActor> caster, Row abilityInfo, int sustainTurn, bool isTriggered, int triggerParam,
                        float optionRate)
    : sustainTurn(sustainTurn),
      remainingTurn(sustainTurn),
      triggerParam(triggerParam),
      isTriggered(isTriggered),
      optionRate(optionRate),
      castActor(caster),
      ParentAbilityID(abilityInfo->id),
      _ability(std::move(abilityInfo)) {
    const auto& parameters = _ability->parameters;
    switch (_ability->kind) {
    case Kind::Buff: {
        // A buff takes its calculation type from the condition it grants, not from the ability
        // row, and counts as not fixed when no condition is found. Its _valueType stays at the
        // default.
        const auto condition = parameters.buffInfo()
                                   ? MasterData().Part<BattleMasterTables>().GetConditionInfo(parameters.buffInfo()->id)
                                   : nullptr;
        isFixed = condition && condition->calcType == BaseInfo::CalcType::Fixed;
        break;
    }
    case Kind::Anti:
    case Kind::Guard:
        // Anti info wins if present, otherwise guard info is used. The cast gives both branches of
        // the conditional the common base type.
        if (const auto* versus = parameters.antiInfo()
                                     ? static_cast<const AbilityEffect::VersusInfo*>(parameters.antiInfo())
                                     : parameters.guardInfo()) {
            isFixed = versus->calcType == BaseInfo::CalcType::Fixed;
            _valueType = versus->division;
        }
        break;
    case Kind::Sleep:
        if (const auto* sleep = parameters.sleepInfo()) {
            isFixed = sleep->calcType == BaseInfo::CalcType::Fixed;
            _valueType = sleep->division;
        }
        break;
    default: break;
    }
}

// The turn fields keep their default of -1, so OnEndTurn never lowers them and IsFinish stays
// false. The division comes from the caller, not from the ability's parameters.
Content::AbilityContent(Ref<BattleActor> caster, Row abilityInfo, AbilityDivision valueType, bool isSleep)
    : castActor(caster), ParentAbilityID(abilityInfo->id), _ability(std::move(abilityInfo)), _valueType(valueType) {
    const auto& parameters = _ability->parameters;
    if (isSleep) {
        isFixed = parameters.sleepInfo() && parameters.sleepInfo()->calcType == BaseInfo::CalcType::Fixed;
    } else {
        isFixed = parameters.supportInfo() && parameters.supportInfo()->calcType == BaseInfo::CalcType::Fixed;
    }
}

void Content::SetActorSide(PlayerSide side) {
    uniqueBit += AbilityInfo::getSideBit(side);
}

// The identity is a running sum, so each setter should run once per content. Calling this with 2
// and then 3 leaves abilityIndex at 3 but adds 5 to uniqueBit.
void Content::SetAbilityIndex(int index) {
    abilityIndex = index;
    uniqueBit += index;
}

void Content::SetBasePosType(PartyPosType posType) {
    ownerBasePosType = posType;
    uniqueBit += AbilityInfo::getPosBit(posType);
}

void Content::SetBodyPartIndex(int index) {
    bodyPartIndex = index;
    uniqueBit += AbilityInfo::getPartsBit(index);
}

void Content::SetAbilityTypeIndex(int index) {
    abilityType = index;
    uniqueBit += AbilityInfo::getAbilityTypeBit(index);
}

void Content::SetTriggeredFlg(const drevan::AbilityInfo& info, bool triggered) {
    // Comparing ids as well as addresses also accepts another object that describes the same
    // ability.
    if (&info == _ability.get() || info.id == _ability->id) {
        Changed();
        isTriggered = triggered;
    }
}

const ConditionInfo* Content::condition() const {
    const auto* buff = _ability->parameters.buffInfo();
    if (!IsKind(Kind::Buff) || !buff) {
        return nullptr;
    }
    // The table keeps its rows for the whole run.
    return MasterData().Part<BattleMasterTables>().GetConditionInfo(buff->id).get();
}

// OnTrigger has no case for these kinds: it stores their parameter but returns false. IsApply
// reaches this list through its default branch.
bool Content::CheckSleepBuffKind() const {
    switch (TriggerKind()) {
    case Trigger::RushAttack:
    case Trigger::SkillDamage:
    case Trigger::OverKill:
    case Trigger::NormalAttack:
    case Trigger::TrunStart:
    case Trigger::Critical:
    case Trigger::TrunEnd:
    case Trigger::Avoid:
    case Trigger::Guard:
    case Trigger::RushReceive:
    case Trigger::Combo: return true;
    default: return false;
    }
}

namespace {

// A threshold of 0 is an unused entry and is skipped. With {0, 3, 5} the value 4 passes because of
// 3, and the value 2 fails.
bool AnyAtMost(const std::vector<int>& thresholds, int value) {
    return std::ranges::any_of(thresholds, [&](int threshold) { return threshold != 0 && threshold <= value; });
}

// Only the first entry counts, and here 0 is a real threshold: {0, 3} passes for the value 0,
// where AnyAtMost would fail.
bool FirstAtMost(const std::vector<int>& thresholds, int value) {
    return !thresholds.empty() && thresholds.front() <= value;
}

/// A list of units as a set that the value rules walk.
ActorMask MaskOf(CharaManager::Actors actors) {
    return ActorMask(std::make_shared<const CharaManager::Actors>(std::move(actors)));
}

/// Keeps an ability from asking itself again while it counts matches: a type match on a condition that the ability
/// itself raises would otherwise never end.
class Reentry {
public:
    // _entered must take the old state of the flag before the body raises it. Only the outermost
    // guard then clears the flag; a nested one leaves it raised for the count still running.
    explicit Reentry(bool& flag) : _flag(flag), _entered(!flag) { _flag = true; }
    ~Reentry() {
        if (_entered) {
            _flag = false;
        }
    }
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;
    bool entered() const { return _entered; }

private:
    bool& _flag;
    bool _entered;
};

} // namespace

int Content::TypeMatchCount(const BattleActor* owner, AbilityTargetKind kind, std::span<const int> ids) const {
    const auto* typeMatch = _ability->trigger.param.typeMatch();
    CharaManager* roster = RosterOf(owner);
    if (!roster || !typeMatch) {
        return 0;
    }
    Reentry guard(_counting);
    // A nested question is answered with no match, which ends the recursion.
    if (!guard.entered()) {
        return 0;
    }
    const Ref<BattleActor> self = Ref<BattleActor>(const_cast<BattleActor*>(owner));
    return GetMatchCount(kind, MaskOf(roster->GetAbilityTargets(self, typeMatch->targetType)), ids);
}

// Matches add up per unit and per id, so a unit with affiliations 3 and 5 against the ids {3, 5}
// counts 2. Null units are skipped.
int Content::GetMatchCount(AbilityTargetKind targetKind, const ActorMask& targets, std::span<const int> idList) {
    int count = 0;
    for (const Ref<BattleActor>& unit : targets) {
        if (!unit) {
            continue;
        }
        for (const int id : idList) {
            switch (targetKind) {
            // Assigned, not added, so three units still give 1. It sits inside the id loop, so an
            // empty id list gives 0 even for this kind.
            case AbilityTargetKind::All: count = 1; break;
            case AbilityTargetKind::Character: count += id == unit->CharacterGroup(); break;
            case AbilityTargetKind::Condition:
                count += unit->battleActorCondition().isInvested(ConditionKind(id));
                break;
            case AbilityTargetKind::Style:
                if (id == int(unit->damagedActionType)) {
                    ++count;
                    // This makes the count more than a query: the flag stays set on the unit
                    // afterwards, and the damage formula reads it through IsStyleKiller.
                    unit->styleKillerEnable = true;
                }
                break;
            case AbilityTargetKind::Attribute: count += id == int(unit->ActorAttribute()); break;
            case AbilityTargetKind::Breed: count += id == int(unit->Kind()); break;
            case AbilityTargetKind::Group:
                if (id > 0 && unit->charaParam) {
                    count += std::ranges::find(unit->charaParam->affiliations(), Affiliation(id)) !=
                             unit->charaParam->affiliations().end();
                }
                break;
            default: break;
            }
        }
    }
    return count;
}

bool Content::ShiftGaugeReached() const {
    const auto* shift = _ability->trigger.param.shiftGauge();
    if (!shift) {
        return false;
    }
    return std::ranges::any_of(shift->counts, [&](int count) {
        // -1 marks an unused entry. With a gauge of 3, the count 2 is reached in the at-least mode
        // but not in the exact mode.
        return count != -1 && (shift->match ? count == triggerParam : count <= triggerParam);
    });
}

bool Content::OnTrigger(BattleActor* owner, AbilityTriggerKind kind, std::span<const int> param) {
    if (kind != TriggerKind() || !isActive) {
        return false;
    }
    const int first = param.empty() ? 0 : param[0];
    // Stored even when the event does not fire, because IsApply decides from it later. An event
    // without parameters stores 0.
    triggerParam = first;
    const auto& trigger = _ability->trigger.param;
    bool fire = false;
    switch (kind) {
    case Trigger::StartUp: {
        const auto* buff = _ability->parameters.buffInfo();
        // A buff with a limited duration fires only below that duration: with sustainTurn 3 the
        // values 0, 1 and 2 fire and 3 does not. Anything else fires from 0 up.
        fire = IsKind(Kind::Buff) && buff && buff->sustainTurn != -1 ? triggerParam < buff->sustainTurn : first >= 0;
        break;
    }
    case Trigger::SkillCount:
        fire = trigger.skillCount() && AnyAtMost(trigger.skillCount()->triggerLaps, triggerParam);
        break;
    case Trigger::SkillCharge: fire = trigger.skillCharge() && AnyAtMost(trigger.skillCharge()->steps, first); break;
    case Trigger::Pinch: fire = trigger.pinch() && first <= trigger.pinch()->hpRatio; break;
    case Trigger::TurnPassing:
        fire = trigger.turnPassing() && AnyAtMost(trigger.turnPassing()->triggerTurns, triggerParam);
        break;
    case Trigger::TypeMatch: {
        const auto* typeMatch = trigger.typeMatch();
        // Returns directly, so a type match does not set isTriggered; the shift gauge below does
        // the same.
        return typeMatch && TypeMatchCount(owner, typeMatch->matchType, typeMatch->id) > 0;
    }
    case Trigger::ShiftGauge: return ShiftGaugeReached();
    case Trigger::HpRatio: {
        if (!trigger.pinch()) {
            return false;
        }
        const int threshold = trigger.pinch()->hpRatio;
        if (isTriggered) {
            // Once triggered, it fires again only when the two values straddle the threshold. At
            // 50, {60, 40} fires but {60, 55} does not, nor does a single value. Before the first
            // firing, 60 alone is enough.
            fire = param.size() >= 2 && param[1] < threshold && threshold <= first;
        } else {
            fire = threshold <= first;
        }
        break;
    }
    default: break;
    }
    if (fire) {
        isTriggered = true;
    }
    return fire;
}

bool Content::IsApply(const BattleActor* owner) const {
    // Only buffs are stopped by a used-up turn count; -1 still passes.
    if (!isActive || (IsKind(Kind::Buff) && remainingTurn == 0)) {
        return false;
    }
    const auto& trigger = _ability->trigger.param;
    switch (TriggerKind()) {
    case Trigger::Always:
    case Trigger::Support:
    case Trigger::TypeMatch:
    case Trigger::SkillUse: return true;
    case Trigger::StartUp: return triggerParam >= 0;
    case Trigger::SkillCount:
        return trigger.skillCount() && FirstAtMost(trigger.skillCount()->triggerLaps, triggerParam);
    case Trigger::SkillCharge: return trigger.skillCharge() && FirstAtMost(trigger.skillCharge()->steps, triggerParam);
    case Trigger::TurnPassing:
        return trigger.turnPassing() && FirstAtMost(trigger.turnPassing()->triggerTurns, triggerParam);
    case Trigger::Pinch: return trigger.pinch() && triggerParam <= trigger.pinch()->hpRatio;
    case Trigger::HpRatio: return trigger.pinch() && triggerParam >= trigger.pinch()->hpRatio;
    case Trigger::ShiftGauge: return ShiftGaugeReached();
    case Trigger::SubDie: {
        if (const CharaManager* roster = RosterOf(owner)) {
            const Ref<BattleActor> back =
                roster->GetExchangedCharaByPosType(GetBackPosType(owner->posType()), owner->side());
            // When another unit is found at the back position, its death alone decides. Otherwise
            // the answer is false, as this kind is not in the CheckSleepBuffKind list.
            if (back && back.get() != owner) {
                return back->charaStatus()->isDead();
            }
        }
        return CheckSleepBuffKind();
    }
    default: return CheckSleepBuffKind();
    }
}

void Content::OnEndTurn() {
    // A count of 2 reaches 0 after two turns and stays there; -1 is left alone.
    if (remainingTurn > 0) {
        --remainingTurn;
    }
}

// The rate returns to 1, not to the rate given at construction, and the trigger state and isActive
// are kept.
void Content::Reset() {
    remainingTurn = sustainTurn;
    optionRate = 1;
}

// Slash-separated in fixed order, for example 12/3/True/1/0/1.5. The fifth field is the caster's
// position in the roster's list, or -1 when there is no roster or the caster is not in it.
std::string Content::Export() const {
    int casterIndex = -1;
    if (const CharaManager* roster = RosterOf(castActor.get())) {
        const auto& actors = roster->GetActors();
        const auto found = std::ranges::find(actors, castActor);
        casterIndex = found == actors.end() ? -1 : int(found - actors.begin());
    }
    return fmt::format("{}/{}/{}/{}/{}/{}", _ability->id, remainingTurn, isTriggered ? "True" : "False", triggerParam,
                       casterIndex, optionRate);
}

} // namespace drevan
