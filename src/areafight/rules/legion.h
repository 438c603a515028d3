/*
 * Gives the fight its shared constants and vector arithmetic, and holds the state of one legion
 * with the queries and changes the rules make on it. A state machine drives the legion: its idle
 * handler counts the attack and skill waits, picks a target, follows a route and moves, while the
 * attack and skill states hand back to idle at their next update. Effective values are worked out
 * on request from the leader's parameters and the current conditions, so ask for them again
 * instead of keeping them. Targets and route cells are plain pointers that the legion does not
 * own.
 */
#pragma once

#include "areafight/map/map_constants.h"
#include "areafight/rules/legion_condition.h"
#include "areafight/rules/managed_chara.h"
#include "battle/rules/hp_node.h"
#include "shell/state_machine.h"
#include "units/party/area_fight_party_data.h"

#include <cmath>

namespace drevan {

struct Formation;

namespace AreaFight {

struct AStarNode;
class NavigationManager;

namespace Global::AI {
ENUM(State, Idle, Attack, Skill, Dead);
// Stay holds its place and just turns to its target; Leader gets neither target nor aim from the
// AI; OpponentLeader takes whoever is in its field of view, else the opposing leader; Exterminate
// goes for the nearest opponent.
ENUM(Type, Stay, Leader, OpponentLeader, Exterminate);
ENUM(EventTrigger, OnStart, OnDamage, OnChangeAI);
inline constexpr int NUM_RESEARCH_NAVI = 3;
inline constexpr int FRAME_RESEARCH_TIME = 90;
} // namespace Global::AI

namespace Common {
inline constexpr int MaxPartyNum = 5;
inline constexpr int NUM_GROUP = 6;
inline constexpr int NUM_PAWN = 5;
inline constexpr int FRAMERATE_GAME = 60;
inline constexpr int NUM_GROUP_MEMBER = 3;
inline constexpr int NUM_DISPATCH = NUM_GROUP_MEMBER - 1;
// Turns a rate per second into one per tick, so a move speed of 120 becomes 2 map units a tick.
constexpr float ToOneFrame(float perSec) {
    return perSec / 60.0f;
}
} // namespace Common

// The vector rules of the fight, which a replay relies on.

// Inline, as the fight asks them of every pair of legions that it looks at; inlined they do the same operations in the
// same order, and so give the same results.

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float SqrMagnitude(Vec2 v) {
    return Dot(v, v);
}

inline float Magnitude(Vec2 v) {
    return std::sqrt(SqrMagnitude(v));
}

/// Equal when the square of the difference is below 1e-10.
inline bool Equals(Vec2 a, Vec2 b) {
    return SqrMagnitude(a - b) < 9.9999994e-11f;
}

/// Zero at a length of 1e-5 or less.
inline Vec2 Normalize(Vec2 v) {
    // The threshold keeps a zero vector from being divided by its own length. A legion without an
    // aim therefore gets a zero move and not NaN, which would spread into its position.
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vec2(0, 0);
}
/// The 16-bit heading of a direction; 0 along +x.
int ToAngle16(Vec2 dir);

/// What the fight knows of one legion. The overlay reads legions through it.
class IAFChara {
public:
    virtual ~IAFChara() = default;
    virtual const HpNode& Hp() const = 0;
    virtual int64_t MaxHp() const = 0;
    virtual IVector2 ToIntPosition() const = 0;
    virtual Vec2 ToPosition() const = 0;
    virtual Vec2 ToDispPosition() const = 0;
    virtual int Rotation() const = 0;
    virtual const AreaFightLeaderParam& AFCharaParam() const = 0;
    virtual const std::vector<std::shared_ptr<AreaFightSupportParam>>& Supporters() const = 0;
    virtual void SetSelectedLegion() = 0;
    virtual int GetAttackRange() const = 0;
    virtual int PlayerNo() const = 0;
    virtual int OriginIndex() const = 0;
    virtual int Index() const = 0;
    virtual int SpMax() const = 0;
    virtual bool IsLeader() const = 0;
    virtual bool IsMyPlayer() const = 0;
    virtual bool IsDead() const = 0;
    virtual IAFUnitIcon* IUnitIcon() const = 0;
    virtual const LegionCondition& legionCondition() const = 0;
};

/// A leader and its supporters, moving as one disc of radius 36 over the map, under its own AI.
class Legion : public IAFChara {
public:
    using State = Global::AI::State;
    using AIType = Global::AI::Type;
    using Param = LegionConditionParam;

    // Applied once per UpdateVelocity, so a push fades instead of stopping at once: 10 becomes 9,
    // then 8.1, and is below half after seven calls.
    static constexpr float DECAY_VELOCITY_RATIO = 0.9f;
    // Frames to remain in the Dead state; the legion counts as killed at the first frame past this
    // one.
    static constexpr int DELAY_DEAD = 20;
    // Two legions touch at twice this, the 72 that the reach and collision code adds or compares
    // with. Change them together.
    static constexpr float Radius = 36;

    /// Follows a route of cells, the last one first.
    class CharaNavigate {
    public:
        explicit CharaNavigate(Legion& owner) : AreaFightChara(owner) {}

        // Null when there is no route or the index lies outside it, so callers test the result and
        // not the index.
        const AStarNode* CurrentNode() const;
        bool IsNavigation() const { return !CurrentNavi.empty(); }
        Legion* CurrentTarget() const { return m_CurrentTarget; }
        // Zeroes CurrentNaviNum when the target really changes; setting the same target again
        // leaves it.
        void SetCurrentTarget(Legion* target);
        int CurrentNaviIndex() const { return m_CurrentNaviIndex; }
        // Zeroes CurrentNaviFrame when the index really changes.
        void SetCurrentNaviIndex(int index);

        void SetNavigation(std::vector<const AStarNode*> route, Legion* target);
        void UpdateNavigation();
        Vec2 GetAimVector() const;
        void ResetNavigation(Legion* target);

        // The legion this navigator is a member of; its position is read afresh on each use.
        Legion& AreaFightChara;
        int CurrentNaviFrame = 0;
        int CurrentNaviNum = 0;
        /// The destination first; empty for none.
        std::vector<const AStarNode*> CurrentNavi;

    private:
        Legion* m_CurrentTarget = nullptr;
        // Counts down towards 0, the destination; -1 means no route.
        int m_CurrentNaviIndex = -1;
    };

    Legion(IAFManagedChara& bManager, int playerNo);
    // Copying would leave the navigator's owner reference and the state handlers, which capture
    // this, pointing at the old legion.
    Legion(const Legion&) = delete;
    Legion& operator=(const Legion&) = delete;

    /// One that only previews abilities outside the fight; it is never set up nor updated.
    static std::unique_ptr<Legion> CreateOutgameLegion(std::shared_ptr<AreaFightLeaderParam> leader,
                                                       const MasterDataHolder& masters);

    // Set-up.

    void InitUnits(const AreaFightParty& slot);
    void SetUnits(std::shared_ptr<AreaFightLeaderParam> leader, const AreaFightSupporters& supporters);
    void InitParameter();
    // Sets both indices at the start. Later SetIndex changes just the current one, which decides
    // who leads, while the original one goes on finding the same unit icon.
    void InitIndex(int index) { _originIndex = _index = index; }
    void SetIndex(int index) { _index = index; }
    /// Stands on the cell of its place in the side's formation.
    void UpdateIndex(int index);
    void InitAI();
    void InitAI(AIType type);
    void ChangeAIType(AIType type);
    void StartGame();
    void SetRotation(int rotation) { _rotation = rotation; }

    // A tick.

    void FixedUpdate();
    void OnEndTurn() { _condition.OnEndTurn(); }
    void UpdateVelocity() { Velocity = Velocity * DECAY_VELOCITY_RATIO; }
    // Has to run before the AI in a tick: the navigation step raises the flag but does not lower
    // it, so a legion that backed off once would stay at half speed.
    void PreUpdateAI() { IsBackStep = false; }
    void UpdateAI();

    // Hits and healing.

    void OnDamage(int damage);
    void OnRecover(int recover);
    void AddHp(int value);
    void ApplyMaxHp();
    void OnDead();
    void OnKnockbackDamage(int damage) { AddKnockbackHp(-damage); }
    // Held at 0 or above, so a hit of 50 on 30 leaves 0 and the next refill is not eaten up by a
    // debt. At 0 IsKnockbackStatus becomes true.
    void AddKnockbackHp(int value) { KnockBackHp.SetValue(std::max(KnockBackHp.Value() + value, 0)); }
    bool IsKnockbackStatus() const { return KnockBackHp.Value() < 1; }
    void OnKnockback(Vec2 pushAway);
    // Refills to the effective value of the moment, so conditions that change the knockback limit
    // count from the next refill.
    void ResetKnockbackHp() { KnockBackHp.SetValue(GetKnockbackHp()); }
    int KnockbackPower() const { return AFCharaParam().areaFightKnockbackPower(); }
    // Needs the hit points to have been created; IsDead and IsDeadDisp are the ones that allow for
    // their absence.
    HpNode& Hp() { return *_hp; }

    // The skill gauge.

    void AddSp(int delta, bool triggerUpdate);
    // Goes through AddSp with a whole gauge instead of writing the value, so that the trigger
    // choice is still honoured.
    void SetFullSp(bool trigger) { AddSp(SpMax(), trigger); }
    void SetZeroSp(bool trigger) { AddSp(-SpMax(), trigger); }
    int Sp() const { return m_Sp.Value(); }
    bool IsSpEnough() const { return Sp() >= SpMax(); }
    float GetSkillPointRatio() const;
    void IncrementSkillGauge();
    bool IsSkillFrame();
    void SkillInvoke();
    void IncrementSkillUseCount() { ++SkillUseCount; }

    // Abilities and skills.

    void OnTrigger(AbilityTrigger::Kind kind, std::span<const int> param) { _condition.OnTrigger(kind, param); }
    void ApplyAbility(const Legion* caster, const std::shared_ptr<const AbilityInfo>& info);
    void ApplyFormationAbilities(const Formation& formation);
    void ApplySkill(const std::shared_ptr<const SkillInfo>& skill, Legion& attacker);
    void Release(ConditionInfo::Kind kind);

    void PlayVoice(std::string_view cueName) const;
    void PlayVoice(int voiceCueId) const;
    void PlaySkillVoice() const;

    // Effective values.

    float GetAtk() const;
    // Rounds down, so 99.9 counts as 99.
    int GetAtkInt() const { return FloorToInt(GetAtk()); }
    float GetDef() const;
    int GetDefInt() const { return FloorToInt(GetDef()); }
    int64_t GetMaxHp() const;
    int GetCritical() const;
    int GetAvoidRate() const;
    int GetGuardRate() const;
    int AttackSpeed() const;
    int MoveSpeed() const;
    int AttackRange() const;
    int SkillCharge() const;
    int NumMultiAttack() const;
    int GetKnockbackHp() const;
    float GetRegist(ConditionInfo::Kind kind) const;
    float GetDefRatio() const;
    // Distance for one tick, from the effective move speed, so conditions that change it act at
    // once.
    float Speed() const { return Common::ToOneFrame(float(MoveSpeed())); }

    // What the values above start from before conditions and supports change them: the leader's own, with what its
    // supporters lend it. Nothing is ever written back, so a value returns to these once its conditions are gone.

    float BaseAttack() const { return float(AFCharaParam().leaderAtk()); }
    float BaseDef() const { return float(AFCharaParam().leaderDef()); }
    float BaseMaxHp() const { return float(AFCharaParam().leaderHp()); }
    float BaseCritical() const;
    int BaseAttackSpeed() const { return AFCharaParam().areaFightAttackSpeed(); }
    int BaseMoveSpeed() const { return AFCharaParam().areaFightMoveSpeed(); }
    int BaseAttackRange() const { return AFCharaParam().areaFightAttackRange(); }
    int BaseSkillCharge() const { return AFCharaParam().areaFightSkillCharge(); }
    // A value of zero or less still means one target per attack.
    int BaseNumMultiAttack() const { return std::max(1, AFCharaParam().areaFightMultiAttackNum()); }
    int BaseKnockbackHp() const { return AFCharaParam().areaFightKnockbackHp(); }

    UnitAttribute ActorAttribute() const { return AFCharaParam().attribute(); }
    UnitKind Kind() const { return AFCharaParam().kind(); }
    int CharacterGroup() const { return AFCharaParam().characterGroup(); }
    const std::vector<Affiliation>& Affiliations() const { return AFCharaParam().affiliations(); }
    int WeaponAttribute() const;
    const CharaParamBase::Abilities& GetAbilityInfos() const { return AFCharaParam().abilityInfos; }
    bool IsPlayerSide(const Legion& chara) const { return chara.PlayerNo() == PlayerNo(); }
    State CurrentState() const { return m_AIState.CurrentState(); }
    int CurrentFrame() const { return m_AIState.CurrentFrame(); }
    AIType GetAIType() const { return m_AIType; }
    bool IsAIType(AIType type) const { return m_AIType == type; }
    IAFManagedChara& Manager() const { return IBManager; }
    /// The route graph of the fight's map.
    NavigationManager& MapNavi() const;
    ActorMask GetSupportTargets() const;
    LegionCondition& Conditions() { return _condition; }

    // Targets.

    ActorMask GetOpponents() const;
    ActorMask GetOpponentsInRange(float distance) const;
    ActorMask GetOpponentsInAttackRange() const;
    bool IsAttackRange(const Legion& target) const;
    Legion* GetNearestOpponent(float distance) const;
    Legion* GetNearestFovTarget() const;
    Legion* GetNearestOpponentLeader(float distance) const;
    Legion* GetOpponentLeader() const;
    int GetAllyCount() const;
    std::vector<Legion*> GetAttackRangeOpponents() const;
    bool CheckInRangeTarget();
    Legion* TargetChara() const { return m_TargetChara; }
    // Changes just the target; the route follows when SetLockOn is next called.
    void SetTargetChara(Legion* target) { m_TargetChara = target; }
    void ResetTargetChara() { m_TargetChara = nullptr; }
    bool IsTargetChara() const { return m_TargetChara != nullptr; }
    // Compares identity, and null counts as a value: a search that finds nobody is a change if
    // there was a target.
    bool IsChangeTarget(const Legion* target) const { return target != m_TargetChara; }
    void SetLockOn() { SetLockOn(m_TargetChara); }
    void SetLockOn(Legion* lockOn);
    void UpdateRotation(const Legion* target);
    void UpdateRotation(Vec2 dir) { _rotation = ToAngle16(dir); }
    void UpdateMove(Vec2 moveVector);

    void ResetAttackFrame() { m_AttackFrame.SetValue(0); }
    void IncrementAttackFrame() { m_AttackFrame.SetValue(m_AttackFrame.Value() + 1); }
    // The attack speed is a wait in ticks, so a larger number is a slower attacker. The counter
    // goes on rising past it, so a legion that comes into range late can strike at once.
    bool IsAttackFrame() const { return m_AttackFrame.Value() >= AttackSpeed(); }
    void ResetSkillKeepFrame() { SkillKeepFrame = 0; }
    // Returns the count from before the increment, so the first call after a reset gives 0;
    // IsSkillFrame draws its random delay on that 0.
    int IncrementSkillKeepFrame() { return SkillKeepFrame++; }

    // Measured from the centre, so the legion's own radius is added to the sight distance.
    int FovRange() const { return m_AIParam.FovDistance() + int(Radius); }
    int SqrFovRange() const { return FovRange() * FovRange(); }
    // Half the field of view as a 16-bit angle. A field of 16384, a quarter turn, gives 8192 here
    // and 57344 for FovMax, the same bound on the other side of the heading.
    int FovMin() const { return m_AIParam.Fov() >> 1; }
    int FovMax() const { return (65536 - (m_AIParam.Fov() >> 1)) % 65536; }

    // IAFChara, final so that a call through a legion is made directly, and inlined: the fight asks these of every
    // legion many times a tick.

    const HpNode& Hp() const final { return *_hp; }
    int64_t MaxHp() const final { return _maxHp; }
    IVector2 ToIntPosition() const final { return Global::Map::ToIntPosition(MapPosition); }
    Vec2 ToPosition() const final { return MapPosition; }
    Vec2 ToDispPosition() const final { return MapPosition; }
    int Rotation() const final { return _rotation; }
    const AreaFightLeaderParam& AFCharaParam() const final { return *_leader; }
    const std::shared_ptr<AreaFightLeaderParam>& leaderParam() const { return _leader; }
    const std::vector<std::shared_ptr<AreaFightSupportParam>>& Supporters() const final { return _supporters; }
    void SetSelectedLegion() final { IBManager.SetSelectedLegion(*this); }
    // Adds one radius, the legion's own. IsAttackRange adds the target's as well: for an attack
    // range of 100 this gives 136 and that one reaches to 172.
    int GetAttackRange() const final { return AttackRange() + int(Radius); }
    int PlayerNo() const final { return _playerNo; }
    int OriginIndex() const final { return _originIndex; }
    int Index() const final { return _index; }
    int SpMax() const final;
    // Follows the current index, so leadership moves when the indices are reassigned.
    bool IsLeader() const final { return _index == 0; }
    bool IsMyPlayer() const final { return IBManager.IsMyPlayer(_playerNo); }
    // A legion without hit points set up yet counts as alive.
    bool IsDead() const final { return _hp && _hp->IsDead(); }
    bool IsDeadDisp() const { return _hp && _hp->IsDeadDisp(); }
    // Looked up by the original index, so that reordering a side does not swap its icons; callers
    // check for null.
    IAFUnitIcon* IUnitIcon() const final { return IBManager.GetUnitIcon(_playerNo, _originIndex); }
    const LegionCondition& legionCondition() const final { return _condition; }

    Vec2 MapPosition{};
    // Added to every move on top of the walking step, and worn down by UpdateVelocity. A legion on
    // Stay does not move, so it has no effect there.
    Vec2 Velocity{};
    // Set while the legion retreats from a target that is too close; it halves the walking speed
    // of that tick.
    bool IsBackStep = false;
    // Calls counted since the skill gauge was found full; 0 means that the next call draws a new
    // delay.
    int SkillKeepFrame = 0;
    int SkillUseCount = 0;

private:
    // Const like the getters that need it: the result is returned and the leader's parameters stay
    // as they are.
    float ConditionValue(Param p, float base, bool inversedMul = false) const;
    int ClampParam(AreaFightParamInfo::ParamType type, int value) const;

    State OnEnterIdle() { return State::Idle; }
    State OnUpdateIdle();
    State OnEnterAttack();
    // Returns to idle at its first update; the strike itself is made from the idle handler.
    State OnUpdateAttack() { return State::Idle; }
    State OnEnterSkill() { return State::Skill; }
    State OnUpdateSkill() { return State::Idle; }
    State OnEnterDead();
    State OnUpdateDead();
    void OnTriggerAI(Global::AI::EventTrigger trigger);
    Vec2 UpdateAIType();
    bool IsUpdateTarget() const;
    using TargetSearch = Legion* (Legion::*)(float distance) const;
    /// When it is time to look again, the target becomes what the search finds, if that changes it.
    void UpdateTarget(TargetSearch search);
    Vec2 UpdateNavigation();
    void OnAttackTarget();

    IAFManagedChara& IBManager;
    std::shared_ptr<AreaFightLeaderParam> _leader;
    std::vector<std::shared_ptr<AreaFightSupportParam>> _supporters;
    int _originIndex = 0;
    int _index = 0;
    int _playerNo = 0;
    EntangledInt m_AttackFrame;
    // Counts down once the gauge is full, and goes below zero before the skill is due.
    EntangledInt m_SkillDelayFrame;
    std::unique_ptr<HpNode> _hp;
    int64_t _maxHp = 0;
    EntangledInt KnockBackHp;
    int _rotation = 0;
    EntangledInt m_Sp;
    AIParam m_AIParam;
    AIType m_AIType = AIType::Stay;
    StateMachine<State> m_AIState;
    // Not owned, and may point at a dead legion until the next check replaces or clears it.
    Legion* m_TargetChara = nullptr;
    // Mutable so that const methods can also call its non-const ones.
    mutable LegionCondition _condition;
    // Remembers the target its route was made for, apart from m_TargetChara; a difference between
    // the two is what makes SetLockOn plan anew.
    CharaNavigate m_Navi;
};

} // namespace AreaFight

} // namespace drevan
