/*
 * Drives what a unit does on the field through a state machine whose states follow the animator.
 * OnChangeMotion turns a newly entered motion into a state, the state's handlers move the unit and
 * ask for the next motion, and that motion in turn brings the next state. Dead to Vanished is the
 * one step that a handler makes by its return value. Handlers time themselves by _statFrame and
 * statStartPosition, which ChangeStat resets on a change of state. InitializeStateMachineStat has
 * to run before UpdateStat is first called.
 */
#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/commands/attack_command.h"
#include "battle/drops/drop_item_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/pvp_battle_link.h"
#include "battle/hud/battle_ui.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/rules/battle_param.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "shell/easing.h"
#include "shell/shared_objects_battle.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using Stat = BattleActor::Stat;

/// By `MotionIndex` from `Idle`: the state that the unit takes when the animator enters that motion.
constexpr std::array<Stat, 22> kStatOfMotion{Stat::Idle,           Stat::Dash,           Stat::Idle,
                                             Stat::AttackA,        Stat::AttackB,        Stat::AttackC,
                                             Stat::Back,           Stat::PreShield,      Stat::Damage,
                                             Stat::Dead,           Stat::Leave,          Stat::BlowOff,
                                             Stat::BlowOffLanding, Stat::Dead,           Stat::BlowOffBack,
                                             Stat::SpecialAttackA, Stat::SpecialAttackB, Stat::SpecialAttackC,
                                             Stat::SpecialAttackC, Stat::ShiftDash,      Stat::Win,
                                             Stat::Advent};

/// Stat frames in `Vanished` before the unit starts to sink.
constexpr float kVanishSinkStart = 3;

const BattleParam::QuestParam& Quest() {
    return CharaActor::battleParam().questParam(CurrentBattle().questCategory);
}

} // namespace

// Several motions can share a state: the entries at offsets 9 and 13 both give Dead. A motion
// before Idle or past the end of the table gives Idle instead of reading out of bounds.
BattleActor::Stat BattleActor::StatOfMotion(MotionIndex motion) {
    const int index = int(motion) - int(MotionIndex::Idle);
    return index >= 0 && index < int(kStatOfMotion.size()) ? kStatOfMotion[index] : Stat::Idle;
}

bool BattleActor::isEnableAttackStat() const {
    switch (stat()) {
    case Stat::Idle: return true;
    case Stat::Back: return isCloseRangeAttack();
    default: return false;
    }
}

void BattleActor::OnChangeMotion(MotionIndex newMotion) {
    // A repeat of the current motion makes no state change, so a state in progress keeps its start
    // position and frame count.
    if (newMotion != currentMotion) {
        stateMachineStat.ChangeState(StatOfMotion(newMotion));
    }
    Super::OnChangeMotion(newMotion);
}

// Called by the state machine on a change of state. The blow-off and step-back paths are computed
// from this start position, not from the position of the last update.
void BattleActor::ChangeStat() {
    statStartPosition = position;
    _statFrame = 0;
}

void BattleActor::UpdateStat() {
    const Stat before = stat();
    stateMachineStat.UpdateState();
    // Half a frame is added per update, and none in the update that changes state, so a new
    // state's first update sees 0. Halves are exact in a float, which is why handlers can compare
    // with ==: a limit of 10 is met on the 21st update.
    if (stat() == before) {
        _statFrame += 0.5f;
    }
}

// Only records the request: the Idle state counts the delay down and then plays the Leave motion,
// whose state applies the velocity on each update.
void BattleActor::StartLeave(Vec3 velocity, int delayFrame) {
    leaveVelocity = velocity;
    leaveDelayFrame = delayFrame;
    isLeave = true;
}

void BattleActor::StartDead(int delayFrame) {
    // A delay is counted down only in Idle, so a unit that is hit falls after it has returned
    // there from Damage.
    if (delayFrame < 1) {
        SetMotionFlag(MotionIndex::Dead, true);
    } else {
        deadDelayFrame = delayFrame;
    }
    isDead = true;
}

void BattleActor::StartPreShield() {
    if (GetMotionScript(Motion::PreShield)) {
        PlayMotion(MotionIndex::PreShield);
    }
}

void BattleActor::SetAdventStartDelay(int delay) {
    if (delay < 1) {
        PlayAdventMotion(true);
    } else {
        adventStartDelay = delay;
    }
}

void BattleActor::PlayAdventMotion(bool isPlay) {
    animator()->SetFloat(AdventSpeedHash, isPlay ? 1.0f : 0.0f);
    isMotionUpdateDisabled = !isPlay;
}

void BattleActor::CreateDropItem(int) {
    const Ref<BattleManager> bm = battleManager();
    if (!bm) {
        return;
    }
    int category = 0;
    // In PvP the linked battle names a category only while nothing has dropped yet. Later drops
    // keep category 0, and IsEnableDrop decides whether that yields an item.
    if (!bm->IsPvP()) {
        category = bm->GetDropItemCategory(posType());
    } else if (const PvPBattleLink* pvp = PvPBattleLink::Get(); bm->pvpDroppedItemCount == 0 && pvp) {
        category = pvp->DropCategory();
    }
    if (DropItemInfo::IsEnableDrop(ItemKind(category))) {
        bm->AddDropItem(Vec3{position.x, 0, position.z}, category);
    }
}

void BattleActor::InitializeStateMachineStat() {
    RegisterStates();
    stateMachineStat.SetCallbackOnChange(Bind(&BattleActor::ChangeStat));
    stateMachineStat.Start(Stat::Idle);
}

void BattleActor::RegisterStates() {
    struct Handlers {
        Callback<Stat()> enter;
        Callback<Stat()> update;
        Callback<void()> exit;
    };
    const auto same = [](Stat state) { return [state] { return state; }; };
    // Handlers capture this lambda by copy, because they run after RegisterStates has returned.
    const auto effects = [this](const std::string& name) {
        if (const auto manager = EffectManager::Existing()) {
            manager->CreateEffect(name, effectRoot(), Vec3(position.x, 0, position.z));
        }
    };
    const auto onEnterIdle = [this] {
        hitBackCount = 0;
        isAttackSequence = false;
        const Stat last = stateMachineStat.LastState();
        // Damage may have raised the Dead flag through StartDead, and clearing it here would keep
        // the unit from dying.
        if (last != Stat::Damage) {
            ClearAllMotionFlags();
        }
        if (last == Stat::Back) {
            for (int smoke = 0; smoke < 3; ++smoke) {
                CreateFootSmoke();
            }
            Sound().PlaySe(SeId::SE_BAT_48);
        }
        return Stat::Idle;
    };
    const auto onUpdateIdle = [this] {
        // Each update closes a fraction of the gap that is left: at a rate of 0.5, 40 degrees
        // become 20, then 10.
        angles = LerpAngles(angles, homeAngles, battleParam().idleAngleLerpRate);
        if (!isLeave) {
            position = StepTowards(position, homePosition, Quest().charaMoveSpeed);
        }
        if (isLeave && leaveDelayFrame > 0 && --leaveDelayFrame == 0) {
            PlayMotion(MotionIndex::Leave);
        }
        if (isDead && deadDelayFrame > 0 && --deadDelayFrame == 0) {
            SetMotionFlag(MotionIndex::Dead, true);
        }
        return Stat::Idle;
    };

    // Each row gives the enter, update and exit handlers of a state. In the attack rows the comma
    // runs the helper first and then returns the row's own state, so the helper's result plays no
    // part.
    const std::vector<std::pair<Stat, Handlers>> table{
        {Stat::Idle, {onEnterIdle, onUpdateIdle, {}}},
        {Stat::Dash,
         {same(Stat::Dash),
          [this] {
              MoveToTargetPosition();
              CreateFootSmokeRandom();
              if (_statFrame == float(Quest().dashFrame)) {
                  const auto command = PeekAttackCommand();
                  // The motion has to be overridden before AttackA is played. Without a command or
                  // a damage result, the blow does not count as a finishing one.
                  OverrideAttackMotion(0, command && command->damageResult && command->damageResult->isFinishBlow);
                  PlayMotion(MotionIndex::AttackA);
              }
              return Stat::Dash;
          },
          {}}},
        {Stat::AttackA,
         {[this] { return EnterAttack(0), Stat::AttackA; }, [this] { return UpdateAttack(0), Stat::AttackA; },
          [this] { ExitAttack(0); }}},
        {Stat::AttackB,
         {[this] { return EnterAttack(1), Stat::AttackB; }, [this] { return UpdateAttack(1), Stat::AttackB; },
          [this] { ExitAttack(1); }}},
        {Stat::AttackC,
         {[this] { return EnterAttack(2), Stat::AttackC; }, [this] { return UpdateAttack(2), Stat::AttackC; },
          [this] { ExitAttack(2); }}},
        {Stat::ShiftDash,
         {[this] {
              shiftDashFrame = 0;
              angles = homeAngles;
              return Stat::ShiftDash;
          },
          [this] {
              // While the wait runs, the dash is neither moved nor counted; the end of the wait
              // sets the dash speed to 1.
              if (shiftDashWait >= 1) {
                  if (--shiftDashWait == 0) {
                      animator()->SetFloat(DashSpeedHash, 1);
                  }
                  return Stat::ShiftDash;
              }
              ++shiftDashFrame;
              const int dashFrame = Quest().dashFrame;
              // shiftDashFrame counts whole updates, not halves as _statFrame does. With a
              // dashFrame of 10 the rate goes 0.1, 0.2 and so on, and the tenth moving update
              // reaches 1 and plays Idle. Leaving the state dequeues the command, whatever motion
              // ends it.
              MoveToHomePosition(Clamp01(float(shiftDashFrame) / float(dashFrame)));
              if (shiftDashFrame == dashFrame) {
                  PlayMotion(MotionIndex::Idle);
                  PlayVoice("shift");
              }
              return Stat::ShiftDash;
          },
          [this] { DequeueAttackCommand(); }}},
        {Stat::Back,
         {same(Stat::Back),
          [this] {
              const auto script = GetMotionScript(Motion::BackStep);
              const auto clip = script ? Models().motionManager.GetMotion(script->motionName) : nullptr;
              // A unit without a step-back clip is home at once.
              const float length = clip ? clip->length * 30 : 0;
              // A clip length of 0.5 makes 15 stat frames, so the curve is run through in 30
              // updates. The test for 0 avoids a division by zero and puts the unit home.
              const float t = length > 0 ? Quest().backStepMoveCurve.Evaluate(_statFrame / length) : 1;
              position = Lerp(statStartPosition, homePosition, t);
              return Stat::Back;
          },
          {}}},
        {Stat::PreShield,
         {same(Stat::PreShield),
          [this] {
              if (charaStatus()->isDeadDisp()) {
                  SetMotionFlag(MotionIndex::Dead, true);
              }
              return Stat::PreShield;
          },
          {}}},
        {Stat::Damage,
         {[this] {
              if (charaStatus()->isDeadDisp()) {
                  StartDead(battleParam().deadStartDelayFrame);
              }
              return Stat::Damage;
          },
          same(Stat::Damage),
          {}}},
        {Stat::Leave,
         {same(Stat::Leave),
          [this] {
              position += leaveVelocity;
              return Stat::Leave;
          },
          [this] {
              // The command is finished once the unit has left. isLeave must be cleared too, or
              // Idle would not walk the unit home again.
              DequeueAttackCommand();
              isLeave = false;
          }}},
        {Stat::SpecialAttackA,
         {[this] { return EnterSpecialAttack(0), Stat::SpecialAttackA; },
          [this] { return UpdateSpecialAttack(0), Stat::SpecialAttackA; },
          [this] {
              if (const auto ui = battleManager() ? battleManager()->battleUI() : nullptr) {
                  ui->DispComboUI();
              }
              ExitSpecialAttack(0);
          }}},
        {Stat::SpecialAttackB,
         {[this] { return EnterSpecialAttack(1), Stat::SpecialAttackB; },
          [this] { return UpdateSpecialAttack(1), Stat::SpecialAttackB; }, [this] { ExitSpecialAttack(1); }}},
        {Stat::SpecialAttackC,
         {[this] { return EnterSpecialAttack(2), Stat::SpecialAttackC; },
          [this] { return UpdateSpecialAttack(2), Stat::SpecialAttackC; }, [this] { ExitSpecialAttack(2); }}},
        {Stat::BlowOff,
         {same(Stat::BlowOff),
          [this] {
              // s runs from 0 to 1 over blowOffFrame. Height and distance are offsets from the
              // start position, not sums built up per update, and -m along the home heading throws
              // the unit backwards.
              const float s = _statFrame / float(blowOffFrame);
              const float h = Quest().blowOffHeightCurve.Evaluate(s) * blowOffHeight;
              const float m = Quest().blowOffMoveCurve.Evaluate(s) * blowOffMove;
              position = statStartPosition + RotationAbout(kUp, homeAngles.y) * Vec3(0, h, -m);
              if (_statFrame == float(blowOffFrame)) {
                  PlayMotion(charaStatus()->isDeadDisp() ? MotionIndex::BlowOffDead : MotionIndex::BlowOffLanding);
              }
              return Stat::BlowOff;
          },
          {}}},
        {Stat::BlowOffLanding,
         {[this, effects] {
              AdjustHomePosition(true);
              if (charaStatus()->isDeadDisp()) {
                  SetMotionFlag(MotionIndex::Dead, true);
              }
              effects("eff_bt1202_01");
              Sound().PlaySe(SeId::SE_BAT_50);
              return Stat::BlowOffLanding;
          },
          same(Stat::BlowOffLanding),
          {}}},
        {Stat::BlowOffBack,
         {same(Stat::BlowOffBack),
          [this] {
              const int backFrame = Quest().blowOffBackFrame;
              position =
                  Lerp(statStartPosition, homePosition, Quest().dashMoveCurve.Evaluate(_statFrame / float(backFrame)));
              if (_statFrame == float(backFrame)) {
                  PlayMotion(MotionIndex::Idle);
              }
              CreateFootSmokeRandom();
              return Stat::BlowOffBack;
          },
          {}}},
        {Stat::Dead,
         {[this] {
              // The flag has served its purpose once the state is entered; left up, it could start
              // the death motion again.
              ClearMotionFlag(MotionIndex::Dead);
              return Stat::Dead;
          },
          [this, effects] {
              // OnChangeMotion changes the state before the base class hears of the motion, so
              // until a death motion is current the animator's time may belong to another one.
              if (currentMotion != MotionIndex::Dead && currentMotion != MotionIndex::BlowOffDead) {
                  return Stat::Dead;
              }
              const bool raidBoss = BattleHub().battleInfo && CurrentBattle().IsRaid() && charaParam->isBoss();
              // A raid boss waits a set number of stat frames, where 60 would take 120 updates.
              // Any other unit waits until its death motion has played through once. battleInfo is
              // tested before CurrentBattle() is asked.
              if (raidBoss ? _statFrame < float(battleParam().raidBossDeadVanishFrame)
                           : animator()->currentState().normalizedTime < 1) {
                  return Stat::Dead;
              }
              if (!isVisible) {
                  return Stat::Vanished;
              }
              if ((isFront() || isDeadShift) && !raidBoss) {
                  effects("eff_bt1301_02");
              }
              DestroyBossAuraEffect();
              if (isOverKill) {
                  if (const auto manager = EffectManager::Existing()) {
                      manager->CreateOverKill(targetCursorPosition());
                  }
              }
              Sound().PlaySe(SeId::SE_BAT_32);
              return Stat::Vanished;
          },
          [this] { isDead = false; }}},
        {Stat::Vanished,
         {same(Stat::Vanished),
          [this] {
              if (_statFrame >= kVanishSinkStart) {
                  // The drop is taken from the current height on each update, so it adds up: 0 at
                  // frame 3, 0.0005 at 3.5 and 0.002 at 4, which makes 0.0025 so far. It stops at
                  // -0.5.
                  const float sunk = _statFrame - kVanishSinkStart;
                  position.y = std::max(position.y - 0.002f * sunk * sunk, -0.5f);
              }
              shadowAlpha = Easing::GetEase(EasingType::Linear, _statFrame, kVanishSinkStart, 1, 0, EasingWrap::Clamp);
              shadowVerticalRate =
                  Easing::GetEase(EasingType::SinIn, _statFrame, kVanishSinkStart, 0, 1, EasingWrap::Clamp);
              if (_statFrame == float(battleParam().dropItemFrame)) {
                  // Only a visible unit of the second side drops an item, so this test must come
                  // before isVisible is cleared.
                  if (side() == PlayerSide::Second && isVisible) {
                      CreateDropItem(-1);
                  }
                  isVisible = false;
              }
              return Stat::Vanished;
          },
          [this] {
              // Undoes the sinking and the shadow fade for a unit that comes back from this state;
              // isVisible is left as it is.
              position = homePosition;
              shadowAlpha = 1;
              shadowVerticalRate = 0;
          }}},
        {Stat::Win, {same(Stat::Win), same(Stat::Win), {}}},
        // A raid boss's delay is set in the frame that it is made, before the animator has brought it here: the
        // delay is forgotten on leaving, so that it is not lost on arriving.
        {Stat::Advent,
         {same(Stat::Advent),
          [this] {
              if (adventStartDelay > 0 && --adventStartDelay == 0) {
                  PlayAdventMotion(true);
              }
              return Stat::Advent;
          },
          [this] { adventStartDelay = 0; }}},
    };
    for (const auto& [state, handlers] : table) {
        stateMachineStat.AddState(state, Bind(handlers.enter), Bind(handlers.update), Bind(handlers.exit));
    }
}

} // namespace drevan
