/*
 * Works out a unit's current battle values and the skills it can use. A stat starts from
 * charaParam, passes through the conditions in ConditionValue, takes the PvP factor where one
 * applies, and is then rounded or limited by its getter. Nothing is cached, so each call reflects
 * the conditions of that moment. The skill getters choose between the AI's own list, the awakened
 * set and the normal set, with isAwaking as the shared switch.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/ai/battle_actor_ai.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/pvp_battle_link.h"
#include "battle/rules/pvp_param_data.h"
#include "engine/core/random.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"
#include "units/skills/sub_action_info.h"

namespace drevan {
namespace {

using Param = ConditionParam;
using Boost = TypeBoost::Param;

/// The resistance that answers for a kind of condition; the others cannot be resisted.
std::optional<Param> ResistanceOf(ConditionKind kind) {
    switch (kind) {
    case ConditionKind::Bleed: return Param::Bleed;
    case ConditionKind::Paralysed:
    case ConditionKind::NewParalysed: return Param::Paralysed;
    case ConditionKind::Confused: return Param::Confused;
    case ConditionKind::AttackDown: return Param::AttackDown;
    case ConditionKind::BreakDown: return Param::BreakDown;
    case ConditionKind::All: return Param::AllCond;
    case ConditionKind::DefDown: return Param::DefDown;
    case ConditionKind::Weakening: return Param::Weakening;
    default: return std::nullopt;
    }
}

float Trunc(float value) {
    // Cuts towards zero, so 2.7 gives 2 and -2.7 gives -2, where a floor would give -3.
    return std::trunc(value);
}

} // namespace

int64_t BattleActor::baseHp() const {
    return charaParam->hp();
}
int BattleActor::baseAttack() const {
    return charaParam->atk();
}
int BattleActor::baseDef() const {
    return charaParam->def();
}
int BattleActor::baseBreak() const {
    return charaParam->brk();
}
int BattleActor::baseBrd() const {
    return charaParam->brd();
}
int BattleActor::baseAp() const {
    return charaParam->ap();
}
float BattleActor::baseCritical() const {
    // Loses its fraction before any condition applies: 12.7 enters as 12.
    return Trunc(MasterUnit().critical);
}
const MasterUnitInfo& BattleActor::MasterUnit() const {
    return *charaParam->masterInfo;
}

// The way to _condition for the stats here; the mask of the unit's own side is worked out anew on
// each call and passed along.
float BattleActor::ConditionValue(ConditionParam p, float base) const {
    return _condition->GetValue(p, base, GetSupportTargets());
}

// An empty result is not the same as a factor of 1: BoostedValue cuts the fraction only when a
// factor exists, so 100.6 stays 100.6 outside PvP but becomes 100 under a factor of 1. The factor
// follows ActorAttribute and so can change when the unit awakens.
std::optional<float> BattleActor::PvPBoost(TypeBoost::Param q) const {
    if (!battleManager() || !battleManager()->IsPvP()) {
        return std::nullopt;
    }
    const PvPBattleLink* pvp = PvPBattleLink::Get();
    const PvPParamData* tuning = pvp ? pvp->ParamData() : nullptr;
    if (!tuning) {
        return std::nullopt;
    }
    return tuning->GetValue(ActorAttribute(), q);
}

// Conditions come first and the factor multiplies their result: 150 after conditions, times 1.25,
// is 187.5 and gives 187.
float BattleActor::BoostedValue(ConditionParam p, int base, TypeBoost::Param q) const {
    float value = ConditionValue(p, float(base));
    if (const auto boost = PvPBoost(q)) {
        value = Trunc(value * *boost);
    }
    return value;
}

// Cuts the fraction both before and after the factor, unlike BoostedValue: 1000.9 becomes 1000,
// and times 1.5 gives 1500, where a single cut at the end would give 1501.
int64_t BattleActor::GetMaxHp() const {
    int64_t maxHp = ToInt64(Trunc(ConditionValue(Param::Hp, float(baseHp()))));
    if (const auto boost = PvPBoost(Boost::Hp)) {
        maxHp = ToInt64(Trunc(float(maxHp) * *boost));
    }
    return maxHp;
}

// GetMaxHp only computes; a changed maximum reaches the status through this call.
void BattleActor::ApplyMaxHp() {
    charaStatus()->hpNode.SetMaxHp(GetMaxHp());
}

float BattleActor::GetAtk() const {
    // The lower limit of 1 also holds for GetAtkInt, since flooring a value of at least 1 cannot
    // go below it.
    return std::max(BoostedValue(Param::Atk, baseAttack(), Boost::Atk), 1.0f);
}
int BattleActor::GetAtkInt() const {
    return FloorToInt(GetAtk());
}
float BattleActor::GetDef() const {
    return std::max(BoostedValue(Param::Def, baseDef(), Boost::Def), 1.0f);
}
int BattleActor::GetDefInt() const {
    return FloorToInt(GetDef());
}

// Current defence as a share of the base: 150 against a base of 200 gives 0.75, and a negative
// value counts as 0.
float BattleActor::GetDefRatio() const {
    const float value = BoostedValue(Param::Def, baseDef(), Boost::Def);
    // An unchanged value answers 1 before any division, so a base of 0 with nothing added gives 1
    // and not 0.
    if (NearlyEqual(value, float(baseDef()))) {
        return 1;
    }
    // A unit with no base defence is measured against the floor of 1 that GetDef keeps, not divided by zero.
    const float positive = std::max(value, 0.0f);
    return NearlyEqual(positive, 0) ? 0 : positive / std::max(float(baseDef()), 1.0f);
}

// Has no lower limit, unlike attack, defence and BRD, so callers must cope with 0 or less.
float BattleActor::GetBrk() const {
    return BoostedValue(Param::Brk, baseBreak(), Boost::Brk);
}
float BattleActor::GetBrd() const {
    return std::max(BoostedValue(Param::Brd, baseBrd(), Boost::Brd), 1.0f);
}
int BattleActor::GetMaxAp() const {
    // Rounds up where the other stats cut down, so 2.1 gives 3; no PvP factor applies.
    return CeilToInt(ConditionValue(Param::Ap, float(baseAp())));
}
int BattleActor::GetCritical() const {
    // Held to 0 to 100 as a percentage, so 130 counts as 100.
    return Clamp(ToInt(Trunc(ConditionValue(Param::Critical, baseCritical()))), 0, 100);
}
float BattleActor::GetGuardRate() const {
    // The base is 0, so the rate comes from conditions alone.
    return float(Clamp(ToInt(Trunc(ConditionValue(Param::GuardRate, 0))), 0, 100));
}
float BattleActor::GetAvoidRate() const {
    return float(Clamp(ToInt(Trunc(ConditionValue(Param::AvoidRate, 0))), 0, 100));
}

// A kind without a resistance gives 0, which CheckResist takes as no chance at all.
float BattleActor::GetRegist(ConditionKind kind) const {
    const std::optional<Param> resistance = ResistanceOf(kind);
    if (!resistance) {
        return 0;
    }
    float r = Trunc(ConditionValue(*resistance, 0));
    if (kind == ConditionKind::AttackDown || kind == ConditionKind::BreakDown) {
        // These two kinds get a second pass, in which the first result is the base for StatusDown;
        // a resistance of 20 enters it as 20.
        r = Trunc(ConditionValue(Param::StatusDown, r));
    }
    return r;
}

bool BattleActor::CheckResist(ConditionKind kind) const {
    const float r = GetRegist(kind);
    // A resistance of 30 wins on draws of 1 to 30. At 0 the answer is no without using up a random
    // value.
    return r != 0 && r >= float(Random::Range(1, 101));
}

// The mask covers the unit's own side; with no roster, or on neither side, it is Null.
ActorMask BattleActor::GetSupportTargets() const {
    if (!hasRoster()) {
        return ActorMask::Null;
    }
    switch (side()) {
    case PlayerSide::First: return charaManager().playersMask();
    case PlayerSide::Second: return charaManager().enemiesMask();
    default: return ActorMask::Null;
    }
}

UnitKind BattleActor::Kind() const {
    return charaParam->kind();
}

UnitAttribute BattleActor::ActorAttribute() const {
    // Falls back to the normal attribute when an awakened unit has no master row for that form.
    return isAwaking() && charaParam->awakeMasterInfo ? charaParam->awakeMasterInfo->attribute
                                                      : charaParam->attribute();
}

int BattleActor::CharacterGroup() const {
    return charaParam->characterGroup();
}

bool BattleActor::isAwaking() const {
    // Tolerates a missing _condition, so it can be asked before conditions are set up; the checks
    // further down, such as isParalyzed, cannot.
    return _condition && _condition->isAwaking();
}

BattleActorCondition& BattleActor::battleActorCondition() const {
    return *_condition;
}

bool BattleActor::IsAutoPlay() const {
    return battleManager() && battleManager()->isAutoPlay;
}

bool BattleActor::isCloseRangeAttack() const {
    const auto script = GetMotionScript(Motion::Attack0);
    return attackMotionCount() > 0 && script && script->moveType != MotionScript::MoveType::NONE;
}

bool BattleActor::isParalyzed() const {
    return _condition->IsInvestedCondition(ConditionKind::Paralysed);
}
bool BattleActor::isConfused() const {
    return _condition->IsInvestedCondition(ConditionKind::Confused);
}
bool BattleActor::isInvincible() const {
    return _condition->IsInvestedCondition(ConditionKind::Invincible);
}
bool BattleActor::isAbsoluteAvoiddance() const {
    return _condition->IsInvestedCondition(ConditionKind::AbsoluteAvoiddance);
}
bool BattleActor::isAbsoluteDefense() const {
    return _condition->IsInvestedCondition(ConditionKind::AbsoluteDefense);
}

// An AI list counts for the second side only; on the first side it is ignored even if the AI has
// one.
bool BattleActor::IsAIOverrideSkill() const {
    return side() == PlayerSide::Second && ai && ai->IsOverrideSkill();
}

// The AI's list goes before awakening: while it is in force, isAwaking is not even asked.
BattleActor::Skills BattleActor::GetSkillInfos() const {
    if (IsAIOverrideSkill()) {
        // An id that the table lacks is left out.
        Skills skills;
        for (const int id : ai->GetSkillIds()) {
            if (auto skill = MasterData().GetSkillInfo(id)) {
                skills.push_back(std::move(skill));
            }
        }
        return skills;
    }
    return isAwaking() ? charaParam->awakeSkillInfos : charaParam->skillInfos;
}

std::shared_ptr<const SkillInfo> BattleActor::GetMainSkillInfo() const {
    if (IsAIOverrideSkill()) {
        const std::vector<int> ids = ai->GetSkillIds();
        // Looks up the first id alone. If the table lacks it the result is null, with no step on
        // to the next id, whereas GetSkillInfos would then begin with a later skill.
        return ids.empty() ? nullptr : MasterData().GetSkillInfo(ids.front());
    }
    return isAwaking() ? charaParam->mainAwakeSkillInfo : charaParam->mainSkillInfo;
}

std::optional<SkillInfo::Kind> BattleActor::skillKind() const {
    const auto skill = GetMainSkillInfo();
    return skill ? std::optional(skill->kind) : std::nullopt;
}

std::shared_ptr<const SubActionInfo> BattleActor::GetSubAction() const {
    return isAwaking() ? charaParam->awakeSubActionInfo : charaParam->subActionInfo;
}

BattleActor::Skills BattleActor::GetSubActionSkillInfos() const {
    Skills skills;
    if (const auto subAction = GetSubAction()) {
        for (const int id : subAction->skillIDs) {
            // A row that the table lacks is left out.
            if (auto skill = MasterData().GetSkillInfo(id)) {
                skills.push_back(std::move(skill));
            }
        }
    }
    return skills;
}

// Gives the ids that a snapshot stores; null entries are dropped and the order of use is kept.
std::vector<int> BattleActor::BeforeSkillIDs() const {
    std::vector<int> ids;
    for (const auto& skill : beforeSkills) {
        if (skill) {
            ids.push_back(skill->id);
        }
    }
    return ids;
}

bool BattleActor::IsUseAwakeSkill() const {
    return std::ranges::any_of(beforeSkills,
                               [](const auto& skill) { return skill && skill->kind == SkillInfo::Kind::Awakening; });
}

BattleActor::Abilities BattleActor::GetAbilityInfos() const {
    return charaParam->abilityInfos;
}

} // namespace drevan
