/*
 * Runs a single legion: its units, HP, skill gauge, abilities and the effective values the damage
 * formula reads. SetUnits must come before InitParameter, since base values come from the leader;
 * ability effects then collect in _condition, and the getters for effective values pass their base
 * through it together with the living allies. FixedUpdate drives movement, AI and gauge, while
 * hits arrive through OnDamage, which ends in the Dead state when HP is gone. The rest of the
 * fight is reached through IBManager, which a legion outside a fight brings along as an inert
 * version.
 */
#include "areafight/rules/legion.h"

#include "areafight/master/formation.h"
#include "areafight/rules/chara_manager.h"
#include "assets/sound/sound_ids.h"
#include "battle/rules/battle_master_tables.h"
#include "battle/rules/battle_param.h"
#include "units/attachments/attachment_data.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/master/master_unit_resource_info.h"

#include <cmath>

namespace drevan::AreaFight {

// Vectors.

int ToAngle16(Vec2 dir) {
    // Maps a direction to a turn of 0 to 65535. The direction (0, -1) gives -16383.75, truncated
    // to -16383 and wrapped to 49153; a zero vector gives 0.
    const float radians = std::atan2(dir.y, dir.x);
    // Truncated first, so that a negative angle wraps as the whole turn does.
    const int turned = int(radians * 65535.0f / 6.2831855f);
    return ((turned % 65536) + 65536) % 65536;
}

// Creation.

namespace {

/// The fight as a legion outside it sees it: nobody else, and values as they are.
class OutgameManaged final : public IAFManagedChara {
public:
    // Keeps a reference, so the master data must outlive the legion.
    explicit OutgameManaged(const MasterDataHolder& masters) : _masters(masters) {}

    IMapManager& GetMapManager() override { throw Fault("a legion outside the fight has no map"); }
    // An empty roster, so GetSupportTargets finds no allies, not even the legion itself.
    CharaManager& GetCharaManager() override { return _nobody; }
    IVector2 GetFormationPosition(int, int) const override { return IVector2::zero; }
    const BattleParam& GetBattleParam() const override { return _battleParam; }
    IAFUnitIcon* GetUnitIcon(int, int) override { return nullptr; }
    bool RequestEventSkill(Legion&) override { return false; }
    void CallDescription(int) override {}
    void SetSelectedLegion(Legion&) override {}
    std::shared_ptr<AttackCommand> OnAttack(Legion&, Legion&) override { return nullptr; }
    void OnSkill(Legion&, Legion*) override {}
    const AIParam& GetAIParam() const override { return _aiParam; }
    std::shared_ptr<const ConditionInfo> GetConditionInfo(int id) const override {
        return _masters.Part<BattleMasterTables>().GetConditionInfo(id);
    }
    const MasterDataHolder& GetMasterData() const override { return _masters; }
    int CalculateParam(AreaFightParamInfo::ParamType, int value) const override { return value; }
    void CreateUIStatusEffect(Legion&, ConditionKind) override {}
    void PlayLegionVoice(const Legion&, std::string_view) override {}
    void PlayConditionSound(ConditionKind) override {}

private:
    const MasterDataHolder& _masters;
    CharaManager _nobody;
    BattleParam _battleParam;
    AIParam _aiParam;
};

/// Holds the legion's manager, made before the legion that refers to it.
struct OutgameManagedHolder {
    OutgameManaged outgame;
};

/// A legion that brings its own manager.
class OutgameLegion final : private OutgameManagedHolder, public Legion {
public:
    // The holder is the first base, so outgame exists before Legion takes its reference and is
    // destroyed after it.
    explicit OutgameLegion(const MasterDataHolder& masters)
        : OutgameManagedHolder{OutgameManaged(masters)}, Legion(outgame, 0) {}
};

} // namespace

std::unique_ptr<Legion> Legion::CreateOutgameLegion(std::shared_ptr<AreaFightLeaderParam> leader,
                                                    const MasterDataHolder& masters) {
    auto legion = std::make_unique<OutgameLegion>(masters);
    // Only the leader is set. InitUnits is not run, so HP and gauge are not prepared here; the
    // legion serves for reading values.
    legion->_leader = std::move(leader);
    return legion;
}

Legion::Legion(IAFManagedChara& bManager, int playerNo)
    : IBManager(bManager), _playerNo(playerNo), m_AIParam(bManager.GetAIParam()), _condition(*this), m_Navi(*this) {}

void Legion::InitUnits(const AreaFightParty& slot) {
    SetUnits(slot.leader, slot.supporter);
    InitParameter();
}

void Legion::SetUnits(std::shared_ptr<AreaFightLeaderParam> leader, const AreaFightSupporters& supporters) {
    _leader = std::move(leader);
    _supporters.clear();
    // Empty slots are skipped in _supporters, but Index keeps the slot number: with slots A, none,
    // C the list holds two, numbered 0 and 2.
    for (size_t i = 0; i < supporters.size(); ++i) {
        if (supporters[i]) {
            supporters[i]->Index = int(i);
            _supporters.push_back(supporters[i]);
        }
    }
    _leader->ApplySupporters(supporters);
}

void Legion::InitParameter() {
    KnockBackHp.SetValue(BaseKnockbackHp());
    // The leader's HP before abilities; ApplyMaxHp replaces it once they are applied.
    _maxHp = AFCharaParam().leaderHp();
    _hp = std::make_unique<HpNode>(_maxHp);
    _hp->SetFull();
    // Taking away a full gauge clamps to 0 whatever it held, and sends the SkillCharge trigger.
    AddSp(-SpMax(), true);
}

void Legion::UpdateIndex(int index) {
    _index = index;
    // Set before the icon updates, so that it can find the new position.
    MapPosition = Global::Map::ToPosition(IBManager.GetFormationPosition(_playerNo, index));
    if (IAFUnitIcon* icon = IUnitIcon()) {
        icon->UpdatePosition();
    }
}

void Legion::StartGame() {
    OnTriggerAI(Global::AI::EventTrigger::OnStart);
    if (IAFUnitIcon* icon = IUnitIcon()) {
        icon->StartGameDisp();
    }
}

// A tick.

void Legion::FixedUpdate() {
    UpdateVelocity();
    UpdateAI();
    IncrementSkillGauge();
}

void Legion::UpdateAI() {
    PreUpdateAI();
    // Read after PreUpdateAI, so only a change made by UpdateState itself leads to the ChangeState
    // below.
    const State before = m_AIState.CurrentState();
    m_AIState.UpdateState();
    if (m_AIState.CurrentState() != before) {
        m_AIState.ChangeState(m_AIState.CurrentState());
    }
}

// Hits and healing.

void Legion::OnDamage(int damage) {
    // HP falls first, so the AI trigger and the icon come after the loss, and death is checked
    // last, so that Dead overrides any state the trigger chose.
    AddHp(-damage);
    OnTriggerAI(Global::AI::EventTrigger::OnDamage);
    if (IAFUnitIcon* icon = IUnitIcon()) {
        icon->OnDamage(damage);
    }
    if (IsDead()) {
        OnDead();
    }
}

void Legion::OnRecover(int recover) {
    AddHp(recover);
    if (IAFUnitIcon* icon = IUnitIcon()) {
        icon->OnRecover(recover);
    }
}

void Legion::AddHp(int value) {
    _hp->AddHp(int64_t{value});
    _hp->AddHpDisp(int64_t{value});
}

void Legion::ApplyMaxHp() {
    _maxHp = GetMaxHp();
    // The new maximum has to be in place before SetFull, which fills up to it.
    _hp->SetMaxHp(_maxHp);
    _hp->isKilled = false;
    _hp->SetFull();
}

void Legion::OnDead() {
    m_AIState.ChangeState(State::Dead);
}

void Legion::OnKnockback(Vec2 pushAway) {
    Velocity = pushAway;
    ResetKnockbackHp();
}

// The skill gauge.

int Legion::SpMax() const {
    return IBManager.GetBattleParam().areaFightMaxSpGauge;
}

void Legion::AddSp(int delta, bool triggerUpdate) {
    const int old = Sp();
    // With a maximum of 1000, 950 plus 80 gives 1000 and calls the description; on the next charge
    // old is already 1000, so the call is not repeated while the gauge stays full.
    const int gauge = Clamp(old + delta, 0, SpMax());
    m_Sp.SetValue(gauge);
    if (IsMyPlayer() && gauge >= SpMax() && gauge != old) {
        IBManager.CallDescription(5001);
    }
    if (triggerUpdate) {
        const int param[] = {gauge, old};
        OnTrigger(AbilityTrigger::Kind::SkillCharge, param);
    }
}

float Legion::GetSkillPointRatio() const {
    // A maximum of 0 counts as full, which also avoids dividing by zero.
    return SpMax() == 0 ? 1.0f : Clamp01(float(Sp()) / float(SpMax()));
}

void Legion::IncrementSkillGauge() {
    // Only the legion now in place 0 charges; the gauge of one that has moved away is left as it
    // was.
    if (_index == 0) {
        AddSp(SkillCharge(), true);
    }
}

// Abilities and skills.

void Legion::ApplyAbility(const Legion* caster, const std::shared_ptr<const AbilityInfo>& info) {
    // Sorts the ability by kind into _condition, where the effective values and the defender's
    // guard step of DamageCalc look it up. Other kinds add nothing.
    switch (info->kind) {
    case AbilityInfo::Kind::Buff: _condition.AddConditionInfo(caster, info, 0, false, 1.0f); break;
    case AbilityInfo::Kind::Anti: _condition.AddAntiInfo(caster, info, -1); break;
    case AbilityInfo::Kind::Support: _condition.AddSupportInfo(caster, info); break;
    case AbilityInfo::Kind::Guard: _condition.AddGuardInfo(caster, info); break;
    default: break;
    }
}

void Legion::ApplyFormationAbilities(const Formation& formation) {
    if (_index < 0 || _index >= formation.Count()) {
        return;
    }
    for (const auto& attachment : Formation::GetFormationAbilities(formation, _index, IBManager.GetMasterData())) {
        if (attachment->abilityInfo) {
            // Appended to the leader's own list, so this must run before
            // CharaManager::ApplyAbilities to take effect there, and a second call adds the
            // abilities again.
            _leader->abilityInfos.push_back(attachment->abilityInfo);
        }
    }
}

void Legion::ApplySkill(const std::shared_ptr<const SkillInfo>& skill, Legion& attacker) {
    // Stays -1 when the skill carries no buff; if no condition is found, the legion is left
    // unchanged and nothing is shown or played.
    int conditionId = -1;
    if (skill->kind == SkillInfo::Kind::Buff) {
        if (const auto* buff = skill->GetSkillParam().buff()) {
            conditionId = buff->buffID;
        }
    } else if (skill->kind == SkillInfo::Kind::BuffAttack) {
        if (const auto* buff = skill->GetSkillParam().buffAttack()) {
            conditionId = buff->buffID;
        }
    }
    const auto condition = IBManager.GetConditionInfo(conditionId);
    if (!condition) {
        return;
    }
    _condition.AddSkillInfo(std::make_shared<LegionCondition::SkillContent>(skill, 0, &attacker, condition->kind));
    IBManager.CreateUIStatusEffect(*this, condition->kind);
    IBManager.PlayConditionSound(condition->kind);
}

void Legion::Release(ConditionInfo::Kind kind) {
    using K = ConditionInfo::Kind;
    static constexpr std::array buffs = {K::AttackUp, K::BreakUp, K::BreakDefUp, K::DefUp, K::NormBreakUp};
    static constexpr std::array debuffs = {K::AttackDown, K::BreakDown, K::BreakDefDown, K::DefDown};
    static constexpr std::array abnormal = {K::Bleed, K::Paralysed, K::Confused, K::Weakening, K::NewParalysed};
    const auto release = [this](std::span<const K> kinds) {
        for (const K each : kinds) {
            _condition.Release(each);
        }
    };
    // Group kinds are unfolded into the lists above; others release just themselves. A condition
    // kind missing from its list survives a group release.
    switch (kind) {
    case K::Buff: release(buffs); break;
    case K::DeBuff: release(debuffs); break;
    case K::BuffDeBuff:
        release(buffs);
        release(debuffs);
        break;
    case K::AllAbnormality: release(abnormal); break;
    default: _condition.Release(kind); break;
    }
}

void Legion::PlayVoice(std::string_view cueName) const {
    IBManager.PlayLegionVoice(*this, cueName);
}

void Legion::PlayVoice(int voiceCueId) const {
    IBManager.PlayLegionVoice(*this, EnumName(VoiceCueId(voiceCueId)));
}

void Legion::PlaySkillVoice() const {
    if (const auto& resource = AFCharaParam().resourceInfo; resource && !resource->skillVoiceCue.empty()) {
        IBManager.PlayLegionVoice(*this, resource->skillVoiceCue);
    }
}

// Effective values.

ActorMask Legion::GetSupportTargets() const {
    // The living allies, including this legion while it lives. Asked anew at each call, so an
    // ally's death shows in the next value.
    return IBManager.GetCharaManager().GetAllies(_playerNo, true);
}

float Legion::ConditionValue(Param p, float base, bool inversedMul) const {
    return _condition.GetValue(p, base, GetSupportTargets(), inversedMul);
}

int Legion::ClampParam(AreaFightParamInfo::ParamType type, int value) const {
    return IBManager.CalculateParam(type, value);
}

float Legion::GetAtk() const {
    // Held at 1 or more, so that conditions cannot bring the attack to 0, for which DamageCalc
    // drops its minimum damage of 1.
    return std::max(ConditionValue(Param::Atk, BaseAttack()), 1.0f);
}

float Legion::GetDef() const {
    return std::max(ConditionValue(Param::Def, BaseDef()), 1.0f);
}

int64_t Legion::GetMaxHp() const {
    // At least 1 is ensured before the fraction is dropped: 1234.9 becomes 1234, and 0.4 becomes
    // 1.
    return int64_t(std::floor(std::max(ConditionValue(Param::Hp, BaseMaxHp()), 1.0f)));
}

float Legion::BaseCritical() const {
    return AFCharaParam().masterInfo->critical;
}

int Legion::GetCritical() const {
    // Kept within 0 to 100 to suit the percent roll in DecideDamageAction.
    return Clamp(ToInt(ConditionValue(Param::Critical, BaseCritical())), 0, 100);
}

int Legion::GetAvoidRate() const {
    // The base is 0, so the chance to avoid comes from conditions alone, as does the guard rate
    // below.
    return Clamp(ToInt(ConditionValue(Param::AvoidRate, 0)), 0, 100);
}

int Legion::GetGuardRate() const {
    return Clamp(ToInt(ConditionValue(Param::GuardRate, 0)), 0, 100);
}

int Legion::AttackSpeed() const {
    using T = AreaFightParamInfo::ParamType;
    // Conditions work on the float; the manager's limit is applied last, so that no bonus can get
    // past it.
    return ClampParam(T::AttackSpeed, ToInt(ConditionValue(Param::AttackSpeed, float(BaseAttackSpeed()), true)));
}

int Legion::MoveSpeed() const {
    using T = AreaFightParamInfo::ParamType;
    return ClampParam(T::MoveSpeed, ToInt(ConditionValue(Param::MoveSpeed, float(BaseMoveSpeed()))));
}

int Legion::AttackRange() const {
    using T = AreaFightParamInfo::ParamType;
    return ClampParam(T::AttackRange, ToInt(ConditionValue(Param::AttackRange, float(BaseAttackRange()))));
}

int Legion::SkillCharge() const {
    using T = AreaFightParamInfo::ParamType;
    return ClampParam(T::SkillGaugeCharge, ToInt(ConditionValue(Param::SkillCharge, float(BaseSkillCharge()))));
}

int Legion::NumMultiAttack() const {
    return std::max(ToInt(ConditionValue(Param::MultiAttackNum, float(BaseNumMultiAttack()))), 1);
}

int Legion::GetKnockbackHp() const {
    return ToInt(ConditionValue(Param::KnockbackHp, float(BaseKnockbackHp())));
}

float Legion::GetRegist(ConditionInfo::Kind kind) const {
    using K = ConditionInfo::Kind;
    Param p = Param::None;
    switch (kind) {
    case K::AttackDown: p = Param::AttackDown; break;
    case K::All: p = Param::AllCond; break;
    case K::DefDown: p = Param::DefDown; break;
    case K::Weakening: p = Param::Weakening; break;
    default: return 0;
    }
    return float(ToInt(ConditionValue(p, 0)));
}

float Legion::GetDefRatio() const {
    const float base = BaseDef();
    const float value = ConditionValue(Param::Def, base);
    // An unchanged value gives 1 before the base is looked at, so a base of 0 without conditions
    // is not reported as 0.
    if (NearlyEqual(value, base)) {
        return 1;
    }
    // A base of 200 raised to 300 gives 1.5; lowered to -50 it gives 0. A base below 1 that did
    // change also gives 0, which keeps the division away from zero.
    const float v = std::max(value, 0.0f);
    if (NearlyEqual(v, 0.0f) || base < 1) {
        return 0;
    }
    return v / base;
}

int Legion::WeaponAttribute() const {
    return int(AFCharaParam().weapon.attrib());
}

} // namespace drevan::AreaFight
