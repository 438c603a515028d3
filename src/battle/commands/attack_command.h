#pragma once

#include "battle/commands/damage_result.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "units/enums/hit_type.h"
#include "units/skills/skill_param.h"

#include <memory>
#include <vector>

namespace drevan {

class BattleActor;
class SkillInfo;

/// One thing a unit does on its side's turn, with the outcome settled when it was issued. Each unit plays its own
/// commands first in, first out; the hit only shows what was settled.
class AttackCommand {
public:
    NESTED_ENUM(CommandType, Attack, AttackNoHit, Shift, Leave, Skill, SubAction, Max);
    /// One bit per type, for testing several at once.
    NESTED_ENUM(CommandTypeAttr, Attack = 1 << 0, AttackNoHit = 1 << 1, Shift = 1 << 2, Leave = 1 << 3, Skill = 1 << 4,
                SubAction = 1 << 5);
    /// Why a back unit steps forward.
    NESTED_ENUM(ShiftType, Normal, StayDead, BlowOffDead, SkillBlowOffDead);
    using CommandCallback = Callback<void()>;
    using SkillInfos = std::vector<std::shared_ptr<const SkillInfo>>;

    /// Takes no sequence number.
    AttackCommand() = default;
    /// Takes the next sequence number.
    AttackCommand(Ref<BattleActor> attacker, Ref<BattleActor> defender, CommandType type, int bodyPartIndex,
                  int hitIndex, int skillIndex);
    virtual ~AttackCommand() = default;

    /// "Attack[12]".
    virtual std::string ToString() const;
    /// The same command against another defender, with a sequence number of its own.
    virtual std::shared_ptr<AttackCommand> CreateAttackInfo(Ref<BattleActor> defender, int bodyPartIndex, int hitIndex,
                                                            int skillIndex) const;
    /// The hit effect kind of the attacker.
    virtual HitType GetHitType() const;

    Ref<BattleActor> targetActor() const { return defender; }

    /// Several callbacks may be attached; they run in order, once each time the hit is shown. Returns a key for
    /// `RemoveCallback`.
    int AddCallback(CommandCallback callback);
    /// Detaches the callback of that key; an unknown key does nothing.
    void RemoveCallback(int key);
    void UpdateCallback();
    bool HasCallback() const { return !_callbacks.empty(); }

    /// The command's own skills, else the attacker's current ones.
    SkillInfos GetUsedSkillInfos() const;
    std::shared_ptr<const SkillInfo> GetMainUsedSkillInfo() const;
    /// The skill at `index` of the used skills, or null.
    std::shared_ptr<const SkillInfo> GetUsedSkillInfo(int index) const;
    /// The largest hit count of the used skills; 0 without skills.
    int GetSkillHitCountMax() const;

    bool IsCommand(CommandType type) const { return attackCommandType == type; }
    int TypeAttr() const { return 1 << int(attackCommandType); }
    bool IsCommandAttr(int attr) const { return (attr & TypeAttr()) != 0; }
    bool IsCommandAttr(CommandTypeAttr attr) const { return IsCommandAttr(int(attr)); }
    /// A skill or a sub-action.
    bool IsAttrCutinAction() const {
        return IsCommandAttr(int(CommandTypeAttr::Skill) | int(CommandTypeAttr::SubAction));
    }

    static inline int currentIncrementId = 0;

    Ref<BattleActor> attacker;
    Ref<BattleActor> defender;
    /// -1 aims at the unit as a whole.
    int defenderBodyPartIndex = -1;
    CommandType attackCommandType = CommandType::Attack;
    Ref<BattleActor> frontToBackChara;
    Ref<BattleActor> backToFrontChara;
    /// Empty: the attacker's current skills.
    SkillInfos usedSkillInfos;
    std::optional<DamageResult> damageResult;
    bool isFixed = false;
    SkillParam::FixedType fixedType = SkillParam::FixedType::Normal;
    float damageHpRate = 1;
    float damageBpRate = 1;
    /// Set by some skills; the formula does not read it.
    float guardAttackRate = 1;
    /// Points added to the critical chance.
    float criticalUpRate = 0;
    /// Set by some skills; the formula does not read it.
    float avoidAttackRate = 1;
    ShiftType shiftType = ShiftType::Normal;
    int incrementId = 0;
    /// The unit has started playing it.
    bool isKicked = false;
    HitType hitType = HitType::None;
    /// A format given the reaction level; replaces the hit effect.
    std::string overrideHitEff;
    /// The attacker's combo count right after this command counted.
    int comboCount = 0;
    /// 1 when this command added to the side's chain.
    int addChainCount = 0;
    /// For skills: the hits still to come, this one included.
    int hitIndex = 1;
    /// For skills: the place of the skill among the used ones.
    int skillIndex = 0;
    bool isEnhancedHit = false;

private:
    struct AttachedCallback {
        int key;
        CommandCallback callback;
    };

    std::vector<AttachedCallback> _callbacks;
    int _lastCallbackKey = 0;
};

} // namespace drevan
