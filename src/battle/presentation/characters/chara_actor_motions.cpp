/*
 * Binds motion scripts to the unit's animators and switches between its normal and awake forms.
 * `LoadMotionScripts` comes first, as it fills the player tables that the overrides search. An
 * override replaces a placeholder clip on the body and weapons, and assigns the script's player to
 * the listed states. When the animator reaches a state, `OnChangeMotion` takes the player assigned
 * to it. A change of form or script set runs the overrides again.
 */
#include "battle/motion/animator_extensions.h"
#include "battle/presentation/characters/chara_actor.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/models/weapon.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

const auto& ScriptsOf(const CharaParam& cp, bool awake) {
    return awake ? cp.awakeMotionScripts : cp.motionScripts;
}

/// Null when the form lacks that motion.
std::shared_ptr<const MotionScript> FindScript(const CharaParam& cp, bool awake, CharaMotion motion) {
    const auto& scripts = ScriptsOf(cp, awake);
    const auto found = scripts.find(motion);
    return found != scripts.end() ? found->second : nullptr;
}

/// How many of the three motions from `first` on the form has without a gap.
int CountStages(const CharaParam& cp, bool awake, CharaMotion first) {
    // Counting stops at the first gap: a form with the first and third motions but not the second
    // gives 1.
    int count = 0;
    while (count < 3 && ScriptsOf(cp, awake).contains(CharaMotion(int(first) + count))) {
        ++count;
    }
    return count;
}

CharaActor::PlayerTable PlayersFor(const CharaParam& cp, bool awake) {
    CharaActor::PlayerTable players;
    for (const auto& [motion, script] : ScriptsOf(cp, awake)) {
        // Each actor gets players of its own over shared scripts, so resetting one does not
        // disturb another unit.
        players[motion] = std::make_shared<MotionScriptPlayer>(script);
    }
    return players;
}

void OverrideWeaponMotionSub(const Ref<Weapon>& weapon, const std::string& target, const std::string& motionName,
                             const WeaponParam* weaponParam) {
    if (!weapon) {
        return;
    }
    // A script that names no weapon motion falls back to the weapon's idle one. If that is empty
    // too, the clip set before stays.
    if (const std::string& name = motionName.empty() ? weaponParam->idleMotion() : motionName; !name.empty()) {
        Weapon::OverrideMotion(*weapon->animator, target, name);
    }
}

} // namespace

void CharaActor::SetMotionFlag(MotionIndex motion, bool flg) {
    animator()->SetBool(ParameterHash(motion), flg);
    animator()->Evaluate();
    // The mask has room for motions 0 to 63. The one must be 64 bits wide before the shift, as an
    // `int` could not reach the upper half.
    const uint64_t bit = uint64_t(1) << int(motion);
    trueMask = flg ? trueMask | bit : trueMask & ~bit;
}

void CharaActor::ClearAllMotionFlags() {
    // Each round clears the lowest set bit: a mask of binary 10100 lowers motion 2, then motion 4.
    // Only flags recorded in `trueMask` are lowered, and the animator is evaluated once after them
    // all.
    for (; trueMask != 0; trueMask &= trueMask - 1) {
        animator()->SetBool(ParameterHash(MotionIndex(std::countr_zero(trueMask))), false);
    }
    animator()->Evaluate();
}

void CharaActor::OnChangeMotion(MotionIndex newMotion) {
    Super::OnChangeMotion(newMotion);
    // The unknown motion is tested apart so that it never indexes the table.
    currentMSPlayer = newMotion == kUnknownMotion ? nullptr : currentMotionScriptPlayers.at(size_t(newMotion));
    if (currentMSPlayer) {
        currentMSPlayer->Reset();
    }
}

void CharaActor::LoadMotionScripts() {
    normalMotionScriptPlayers = PlayersFor(*charaParam, false);
    awakeMotionScriptPlayers = PlayersFor(*charaParam, true);
    // Emptied before the overrides, which write only states whose motion has a player; an old
    // player would otherwise remain.
    currentMotionScriptPlayers = {};
    if (charaParam->awakeResourceInfo) {
        // The awake form also starts with the normal scripts' clips, because form and script set
        // are switched separately.
        OverrideStaticMotions(false, true, false);
    }
    OverrideStaticMotions(false, false, false);
}

CharaActor::PlayerTable& CharaActor::motionScriptPlayers() {
    return _isAwakingMotionScript ? awakeMotionScriptPlayers : normalMotionScriptPlayers;
}

const CharaActor::PlayerTable& CharaActor::motionScriptPlayers() const {
    return _isAwakingMotionScript ? awakeMotionScriptPlayers : normalMotionScriptPlayers;
}

std::shared_ptr<const MotionScript> CharaActor::GetMotionScript(CharaMotion motion) const {
    // Searches the set chosen by `_isAwakingMotionScript`, which may differ from the form that is
    // shown.
    const auto found = motionScriptPlayers().find(motion);
    return found != motionScriptPlayers().end() && found->second ? found->second->body : nullptr;
}

bool CharaActor::isAttackNoHit() const {
    const auto attack = GetMotionScript(CharaMotion::Attack0);
    return !attack || attack->hitTiming < 0;
}

// The two halves look in different places. `awakeMs` chooses the script whose clips are set, while
// the players come from the set that is active in the actor, even with `setOnly`. States keep
// their earlier player when that set lacks the motion.
void CharaActor::OverrideMotion(bool setOnly, bool awakeDisp, bool awakeMs, const std::string& target,
                                CharaMotion motion, const std::vector<MotionIndex>& motionIndexList) {
    if (const auto script = FindScript(*charaParam, awakeMs, motion); script && !setOnly) {
        // The bool is the index: a unit without an awake model gets the clip on model 0, while its
        // weapons follow `awakeDisp` alone.
        if (const auto body = multiModels[awakeDisp && charaParam->isAwakeModel()].animator) {
            AnimatorExtensions::OverrideMotion(*body, target, Models().motionManager.GetMotion(script->motionName));
        }
        OverrideWeaponMotion(awakeDisp, target, *script);
    }
    if (const auto player = motionScriptPlayers().find(motion); player != motionScriptPlayers().end()) {
        for (const MotionIndex index : motionIndexList) {
            currentMotionScriptPlayers.at(size_t(index)) = player->second;
        }
    }
}

void CharaActor::OverrideWeaponMotion(bool awakeDisp, const std::string& target, const MotionScript& motionScript) {
    const WeaponParam* param = weaponParams[awakeDisp].get();
    OverrideWeaponMotionSub(awakeDisp ? awakeWeapon1() : weapon1(), target, motionScript.weapon1Motion, param);
    OverrideWeaponMotionSub(awakeDisp ? awakeWeapon2() : weapon2(), target, motionScript.weapon2Motion, param);
}

void CharaActor::OverrideStaticMotions(bool sf, bool awakeDisp, bool awakeMs) {
    using Motion = CharaMotion;
    using State = MotionIndex;
    const auto has = [&](Motion motion) { return ScriptsOf(*charaParam, awakeMs).contains(motion); };
    const auto use = [&](const char* target, Motion motion, const std::vector<State>& states) {
        OverrideMotion(sf, awakeDisp, awakeMs, target, motion, states);
    };

    use(MotionNameIdle, Motion::Idle, {State::Idle, State::Entry});
    // Both idle variants fall back to the plain idle clip. Their empty state lists mean that no
    // player is assigned.
    use(MotionNameIdleBlend1, has(Motion::IdleBlend) ? Motion::IdleBlend : Motion::Idle, {});
    use(MotionNameIdleBlend2, has(Motion::Debuff) ? Motion::Debuff : Motion::Idle, {});
    use(MotionNameDash, Motion::Dash, {State::Dash, State::BlowOffBack});
    use(MotionNameBack, Motion::BackStep, {State::Back});
    if (has(Motion::PreShield)) {
        use(MotionNamePreShield, Motion::PreShield, {State::PreShield});
    }
    use(MotionNameLeave, Motion::BackStep, {State::Leave});
    _attackMotionCount = CountStages(*charaParam, awakeMs, Motion::Attack0);
    for (int i = 0; i < _attackMotionCount; ++i) {
        // Relies on consecutive values in both enums: with `i` at 1, the motion after `Attack0`
        // goes to the state after `AttackA`.
        use(AttackMotionClipNames[i], Motion(int(Motion::Attack0) + i), {State(int(State::AttackA) + i)});
    }
    OverrideSkillMotions(sf, awakeDisp, awakeMs);
    use(MotionNameShiftDash, Motion::ShiftDash, {State::ShiftDash});
    use(MotionNameBlowOff, Motion::BlowOff, {State::BlowOff});
    use(MotionNameBlowOffLanding, Motion::Landing, {State::BlowOffLanding});
    use(MotionNameBlowOffDead, Motion::BlowOffDead, {State::BlowOffDead});
    use(MotionNameWin, Motion::Win, {State::Win});
    use(MotionNameDead, Motion::Death, {State::Dead});
    if (has(Motion::Advent)) {
        use(MotionNameAdvent, Motion::Advent, {State::Advent});
    }
}

void CharaActor::OverrideSkillMotions(bool sf, bool awakeDisp, bool awakeMs) {
    using enum MotionIndex;
    _skillMotionCount = CountStages(*charaParam, awakeMs, CharaMotion::Skill0);
    const auto first = FindScript(*charaParam, awakeMs, CharaMotion::Skill0);
    // The stage count is already updated here, but a missing or cut-scene skill leaves the skill
    // clips and players as they were.
    if (!first || first->actionType == MotionScript::ActionType::CUTSCENE) {
        return;
    }
    OverrideMotion(sf, awakeDisp, awakeMs, MotionNameSkillCharge, CharaMotion::Skill0, {SpecialAttackA});
    // The last of several stages is the attack. Three stages fill charge, dash and attack; with
    // two, `Skill1` is the attack and the dash gets nothing; a single stage sets only the charge.
    if (_skillMotionCount == 3) {
        OverrideMotion(sf, awakeDisp, awakeMs, MotionNameSkillDash, CharaMotion::Skill1, {SpecialAttackB});
        OverrideMotion(sf, awakeDisp, awakeMs, MotionNameSkillAttack, CharaMotion::Skill2,
                       {SpecialAttackC, SpecialAttackCtoBack});
    } else if (_skillMotionCount == 2) {
        OverrideMotion(sf, awakeDisp, awakeMs, MotionNameSkillAttack, CharaMotion::Skill1, {SpecialAttackC});
    }
}

void CharaActor::RequestOverrideSkillMotions(bool sf, bool awakeDisp, bool awakeMs) {
    _overrideSkillMotionRequests.push_back({sf, awakeDisp, awakeMs});
}

void CharaActor::ExecOverrideSkillMotions() {
    // The list is taken out before the loop, so a request added meanwhile waits for the next call.
    // Requests run in the order they were made, and later ones override earlier ones.
    for (const auto [sf, awakeDisp, awakeMs] : std::exchange(_overrideSkillMotionRequests, {})) {
        OverrideSkillMotions(sf, awakeDisp, awakeMs);
    }
}

void CharaActor::SetAwakingDisp(bool value) {
    // Without an awake row the request counts as false, so it can still return the unit to its
    // normal form.
    const bool awake = value && charaParam->awakeResourceInfo;
    if (awake == _isAwakingDisp) {
        return;
    }
    if (charaParam->isAwakeModel()) {
        SwapingMotionState(awake);
    } else {
        // With one shared model there is no animator state to carry over; setting the clips again
        // is enough.
        _isAwakingDisp = awake;
        SwapingMotionScript();
    }
    OnChangeAwake();
}

void CharaActor::SetAwakingMotionScript(bool value) {
    if (std::exchange(_isAwakingMotionScript, value) != value) {
        SwapingMotionScript();
    }
}

// Needs an animator on both models. The flag is set first because the overrides and the shadow
// fitting depend on the form.
void CharaActor::SwapingMotionState(bool isDisp) {
    _isAwakingDisp = isDisp;
    SwapingMotionScript();
    std::array<StateStatus, 2> states;
    for (const int index : {0, 1}) {
        multiModels[index].animator->Evaluate();
        // Both states are read before either model plays, or the second would copy what the first
        // had just been given.
        states[index] = multiModels[index].animator->currentState();
    }
    for (const int index : {0, 1}) {
        const StateStatus& other = states[1 - index];
        // The models trade places: if model 0 is dashing at 0.4 and model 1 idles at 0.1, model 1
        // goes on dashing from 0.4 and model 0 idles from 0.1. This needs the same state paths in
        // both controllers.
        multiModels[index].animator->Play(other.pathHash, 0, other.normalizedTime);
        multiModels[index].animator->Evaluate();
    }
    FitShadows();
}

} // namespace drevan
