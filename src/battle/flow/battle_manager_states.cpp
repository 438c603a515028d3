/*
 * Runs a battle as a chain of states: opening, wave start, turns, skills fired in a turn, and the
 * checks that end a wave or the battle. A state's handlers return the state to be in next, and
 * returning their own keeps it, so control passes through return values and not through direct
 * calls. Progress inside a state is timed by _stateFrame, which goes back to zero on a change, or
 * held by flags and phases that animation callbacks move on. CheckDeath and IsTurnEnd decide where
 * a turn leads, while the session index against its maximum separates the last wave from earlier
 * ones.
 */
#include <algorithm>
#include <limits>

#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/commands/attack_command.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/commands/chain_count.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/pvp_battle_link.h"
#include "battle/hud/battle_cutscene.h"
#include "battle/hud/battle_total_damage.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/screen_effect.h"
#include "battle/presentation/productions/animation_manager.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/rules/quest_param.h"
#include "battle/rules/statistics_data.h"
#include "battle/skills/dying_skill_command.h"
#include "battle/skills/skill_manager.h"
#include "battle/strategies/storategy.h"
#include "data/run/tutorial_state.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"

namespace drevan {

namespace {

// The first three are compared with _stateFrame and so count from entry into a state.
// kMaskEaseFrame is instead the length given to the screen mask's easing.
constexpr int kSessionStartBannerFrame = 60;
constexpr int kOnStageFrame = 30;
constexpr int kBreakBodyWaitFrame = 60;
constexpr int kMaskEaseFrame = 30;

} // namespace

// Builds the machine afresh and ties the states to their handlers. A handler's return value is the
// transition, so a new state needs an entry here as well as its methods. Exit handlers are given
// just to states that have something to undo when left.
void BattleManager::InitializeStates() {
    _stateMachine = std::make_unique<StateMachine<State>>(Callback<bool(State, State)>(&BattleManager::StateComparer));
    auto& machine = *_stateMachine;
    machine.AddState(State::None, Bind(&BattleManager::OnEnterNone), Bind(&BattleManager::OnUpdateNone));
    machine.AddState(State::GameAwake, Bind(&BattleManager::OnEnterGameAwake), Bind(&BattleManager::OnUpdateGameAwake));
    machine.AddState(State::GameStart, Bind(&BattleManager::OnEnterGameStart), Bind(&BattleManager::OnUpdateGameStart));
    machine.AddState(State::SessionStart, Bind(&BattleManager::OnEnterSessionStart),
                     Bind(&BattleManager::OnUpdateSessionStart));
    machine.AddState(State::PlayerControl, Bind(&BattleManager::OnEnterPlayerControl),
                     Bind(&BattleManager::OnUpdatePlayerControl), Bind(&BattleManager::OnExitPlayerControl));
    machine.AddState(State::PlayerSkill, Bind(&BattleManager::OnEnterPlayerSkill),
                     Bind(&BattleManager::OnUpdatePlayerSkill));
    machine.AddState(State::BreakBody, Bind(&BattleManager::OnEnterBreakBody), Bind(&BattleManager::OnUpdateBreakBody));
    machine.AddState(State::DyingSkill, Bind(&BattleManager::OnEnterDyingSkill),
                     Bind(&BattleManager::OnUpdateDyingSkill), Bind(&BattleManager::OnExitDyingSkill));
    machine.AddState(State::ChangeTurn, Bind(&BattleManager::OnEnterChangeTurn),
                     Bind(&BattleManager::OnUpdateChangeTurn), Bind(&BattleManager::OnExitChangeTurn));
    machine.AddState(State::AreaClear, Bind(&BattleManager::OnEnterAreaClear), Bind(&BattleManager::OnUpdateAreaClear),
                     Bind(&BattleManager::OnExitAreaClear));
    machine.AddState(State::AllClear, Bind(&BattleManager::OnEnterAllClear), Bind(&BattleManager::OnUpdateAllClear),
                     Bind(&BattleManager::OnExitAllClear));
    machine.AddState(State::Win, Bind(&BattleManager::OnEnterWin), Bind(&BattleManager::OnUpdateWin));
    machine.AddState(State::Continue, Bind(&BattleManager::OnEnterContinue), Bind(&BattleManager::OnUpdateContinue));
    machine.AddState(State::GameOver, Bind(&BattleManager::OnEnterGameOver), Bind(&BattleManager::OnUpdateGameOver));
    // Set before Start, so that the frame reset is in place from the first state on.
    machine.SetCallbackOnChange(Bind(&BattleManager::OnChangeState));
    machine.Start(State::None);
}

// A StrongBoss quest passes through GameAwake, which goes on to GameStart at its first update.
// OnEnterGameStart asks this method again to learn by which way the battle came in.
BattleManager::State BattleManager::StartState() const {
    return CurrentBattle().questKind == QuestKind::StrongBoss ? State::GameAwake : State::GameStart;
}

// Restarts the frame count, which lets the update handlers compare _stateFrame with fixed numbers
// whatever the previous state lasted.
void BattleManager::OnChangeState() {
    _stateFrame = 0;
}

// Both handlers of None return None, so the machine idles here until something outside them
// changes the state.
BattleManager::State BattleManager::OnEnterNone() {
    return State::None;
}
BattleManager::State BattleManager::OnUpdateNone() {
    return State::None;
}
BattleManager::State BattleManager::OnEnterGameAwake() {
    return State::GameAwake;
}
BattleManager::State BattleManager::OnUpdateGameAwake() {
    return State::GameStart;
}

// Prepares both sides once for the battle. The order matters: conditions are cleared first, then
// abilities are applied and triggered, then gauges are filled, and saved values are put back last
// so that the filling cannot overwrite them.
BattleManager::State BattleManager::OnEnterGameStart() {
    const BattleInfo& info = CurrentBattle();
    // Skipped for a battle that came through GameAwake, because StartState then yields GameAwake.
    // The mask is opened at once, while the colour takes 180 frames to reach white.
    if (StartState() == State::GameStart && screenEffect) {
        screenEffect->SetRectMaskDirect(ScreenEffect::FullOpenRect);
        screenEffect->SetScreenColorEasing(Color{1.0f, 0.0f, 0.7f, 1.0f}, kWhite, EasingType::CubicInOut, 180);
        screenEffect->SetFadeEasing(kBlack, 1, 0, EasingType::CubicInOut, 1);
    }
    isForceUpdateShadow = false;
    if (_cameraController) {
        // True when saved players exist and the battle resumes in its last wave. With a maximum
        // index of 2, a resume at index 2 counts and one at index 1 does not.
        const bool resumedLastSession =
            !restoreInfo.players.empty() && _gameStatus->sessionIndex >= _gameStatus->maxSessionIndex;
        _cameraController->Initialize(resumedLastSession);
    }
    Sound().PlaySeBattleStart1();
    if (_eventSystem) {
        _eventSystem->SetActive(true);
    }
    InitTurn(info.startTurn);

    CharaManager& roster = *_charaManager;
    roster.ResetConditions();
    if (IsPvP()) {
        roster.ApplyPvPAreaEffect(true);
        roster.ApplyPvPAreaEffect(false);
    }
    // Outside PvP the call with false is left to OnEnterSessionStart, which repeats it for each
    // wave's enemies. In PvP it is made here instead, and the session start skips it.
    roster.ApplyAbilities(true);
    if (IsPvP()) {
        roster.ApplyAbilities(false);
    }
    for (const Ref<BattleActor>& actor : roster.GetActors()) {
        actor->OnTrigger(AbilityTriggerKind::StartUp, {_gameStatus->turn});
    }
    for (const Ref<BattleActor>& actor : roster.GetActors()) {
        actor->SetZeroSp(true);
        PlayerStatus& side = *_gameStatus->GetPlayerStatus(actor->side());
        // The side's gauge is the base value handed to the actor's condition, and the result is
        // written back before the next actor is read. Several actors of a side therefore build on
        // one another, and fractions are dropped at each step: a result of 12.5 goes on as 12.
        const float gauge =
            actor->battleActorCondition().GetValue(ConditionParam::ShiftMemory, float(side.shiftGauge()));
        side.SetShiftGauge(int(gauge));
    }
    // A fresh battle starts with full gauges. As soon as either side has saved data this whole
    // filling is left out, for both sides.
    if (restoreInfo.players.empty() && restoreInfo.enemies.empty()) {
        for (const Ref<BattleActor>& actor : roster.GetActors()) {
            // A raid's boss keeps the HP it came with, since filling it would wipe out damage
            // already done to it. Its BP and body parts are still refilled below.
            if (!(IsRaid() && actor->side() == PlayerSide::Second && actor->charaParam->isBoss())) {
                actor->charaStatus()->hpNode.SetFull();
            }
            actor->SetFullBp(false);
            actor->RecoverBpBodyParts();
        }
    }
    for (const Ref<BattleActor>& actor : roster.GetActors()) {
        actor->battleActorCondition().ApplySleepBuffContents(AbilityTriggerKind::StartUp);
    }
    RestoreActorsParam();
    renderCamera->layerMask = GetNormalLayerMask();
    // The player side gets its break abilities once here, the enemy side at every session start,
    // because the enemies belong to the wave.
    roster.ApplyBreakAbility(PlayerSide::First);
    roster.ApplyBreakOrDead();
    return State::GameStart;
}

// Waits for the camera's opening move, then plays the start production and a greeting, which
// belong to battles that still have waves ahead.
BattleManager::State BattleManager::OnUpdateGameStart() {
    if (_cameraController && !_cameraController->isFinishedAnimation()) {
        return State::GameStart;
    }
    // A battle already in its last wave goes straight on. With one wave, index 0 meets maximum 0,
    // and the greeting comes later from OnUpdateSessionStart. A battle resumed at index 2 of 2
    // gets it in neither place.
    if (_gameStatus->sessionIndex >= _gameStatus->maxSessionIndex) {
        return State::SessionStart;
    }
    if (_battleUI && BattleManagersHub().animManager) {
        BattleManagersHub().animManager->PlayGameStart(_battleUI->cameraUI(), _battleUI->battleUIEffectCanvas(), {});
    }
    Sound().PlaySeBattleStart2();
    const ActorMask front = _charaManager->ExtractActorsMask(PlayerSide::First, true, true);
    // Random::Range would have nothing to pick from with an empty front, hence the check.
    if (front.Count() > 0) {
        front[Random::Range(0, front.Count())]->PlayVoice("start");
    }
    return State::SessionStart;
}

// Sets up one wave: enemy abilities, attachments and gauges first, then the milestone save, then
// camera, banner, music and target. The save comes after ApplyBreakOrDead, so it holds the enemies
// as the wave really begins.
BattleManager::State BattleManager::OnEnterSessionStart() {
    isEnabledHandheldCamera = false;
    handheldCameraRatio = 0;
    _chainCount->Reset();
    if (_battleUI) {
        _battleUI->ResetCombo();
    }
    CharaManager& roster = *_charaManager;
    if (!IsPvP()) {
        roster.ApplyAbilities(false);
    }
    roster.ApplyBreakAbility(PlayerSide::Second);

    for (const Ref<BattleActor>& enemy : roster.GetActors(PlayerSide::Second)) {
        if (enemy->UseAttachment) {
            // Attachments are counted before OnTriggerAll below, so that triggers fire on enemies
            // whose attachments are set up. The panel is optional and just mirrors the count.
            enemy->InitAttachMentCount(enemy->isAwaking(), enemy->isRestore);
            if (_battleUI) {
                if (const Ref<EnemyPanel> panel = _battleUI->GetEnemyPanel(*enemy)) {
                    panel->InitAttachmentIcon(enemy->isAwaking(), false, enemy->startAttachmentIndex);
                }
            }
        }
    }
    for (const Ref<BattleActor>& enemy : roster.GetActors(PlayerSide::Second)) {
        enemy->OnTriggerAll();
        // Restored enemies and those met again after a continue keep their HP, BP and body parts;
        // filling them would undo the player's progress.
        if (!enemy->isRestore && !isContinue) {
            if (!(IsRaid() && enemy->charaParam->isBoss())) {
                enemy->charaStatus()->hpNode.SetFull();
            }
            enemy->SetFullBp(false);
            enemy->RecoverBpBodyParts();
        }
    }
    // Takes the first enemy in roster order that has body parts. Leader stands in when none has,
    // so a value from the previous wave cannot linger.
    _withBodyPartsEnemyPosType = PartyPosType::Leader;
    for (const Ref<BattleActor>& enemy : roster.GetActors(PlayerSide::Second)) {
        if (!enemy->bodyParts.empty()) {
            _withBodyPartsEnemyPosType = enemy->posType();
            break;
        }
    }
    roster.ApplyBreakOrDead();
    SaveBattleMilestone();

    StartSessionCamera();
    // Shared by the four banners below as their closing callback. It reads _targetEnemyPosType
    // when it runs, not when it is made, so a new target chosen further down in this method can
    // still take effect.
    const Callback<void()> cameraExit = Bind([this] {
        if (_cameraController) {
            _cameraController->OnStartSessionExit(GetChara(PlayerSide::First, PartyPosType::Leader),
                                                  GetChara(PlayerSide::Second, _targetEnemyPosType));
        }
    });
    if (_battleUI && BattleManagersHub().animManager) {
        AnimationManager& productions = *BattleManagersHub().animManager;
        const auto ui = _battleUI->cameraUI();
        const auto canvas = _battleUI->battleUIEffectCanvas();
        // Waves before the last show their number, counted from one: index 0 with maximum 2 is
        // announced as 1 of 3. The last wave shows a boss production instead.
        if (_gameStatus->sessionIndex < _gameStatus->maxSessionIndex) {
            productions.PlaySessionStart(
                _gameStatus->sessionIndex + 1, _gameStatus->maxSessionIndex + 1, ui, canvas,
                [] { Sound().PlaySeDispSession(); }, cameraExit);
        } else if (IsRaid()) {
            productions.PlayRaidBossProduction(ui, canvas, [] { Sound().PlaySeTargetEmerge(); }, cameraExit);
        } else if (std::string prologue; TryGetPlayBossPrologue(prologue)) {
            _battleUI->ReserveStoryState();
            // Must come before the banner starts. The flag it sets keeps OnUpdateSessionStart from
            // running on to the phase banner while the boss production and entrance are still to
            // come.
            ReserveBossEntrance();
            productions.PlayBossProduction(
                ui, canvas, [] { Sound().PlaySeTargetEmerge(); }, Bind([this, prologue, cameraExit] {
                    cameraExit();
                    CurrentBattle().ClearBossPrologue();
                    PlayBossEntrance(Bind([this, prologue] {
                        if (_battleUI) {
                            _battleUI->PlayStory(prologue, {});
                        }
                    }));
                }));
        } else {
            ReserveBossEntrance();
            productions.PlayBossProduction(
                ui, canvas, [] { Sound().PlaySeTargetEmerge(); }, Bind([this, cameraExit] {
                    cameraExit();
                    PlayBossEntrance({});
                }));
        }
    }
    PlayBGM();
    renderCamera->layerMask = GetNormalLayerMask();

    // The target from the last wave may be empty or dead here, in which case a new one is chosen.
    // A living target is kept.
    const Ref<BattleActor> target = GetChara(PlayerSide::Second, _targetEnemyPosType);
    if (!target || target->charaStatus()->isDead()) {
        std::vector<Ref<BattleActor>> living;
        for (const Ref<BattleActor>& enemy : roster.GetActors(PlayerSide::Second)) {
            if (enemy->isAlive()) {
                living.push_back(enemy);
            }
        }
        // Sorted by position, so the choice does not depend on roster order.
        std::stable_sort(living.begin(), living.end(), [](const Ref<BattleActor>& a, const Ref<BattleActor>& b) {
            return a->posType() < b->posType();
        });
        Ref<BattleActor> next;
        // Prefers the second living enemy if it stands in front, otherwise the first. Three living
        // in front give the middle one; one in front and one at the back give the front one; with
        // no one in front the target stays as it was.
        if (living.size() >= 2 && IsFront(living[1]->posType())) {
            next = living[1];
        } else if (!living.empty() && IsFront(living[0]->posType())) {
            next = living[0];
        }
        if (next) {
            SetTargetEnemy(next->posType(), -1);
            Sound().PlaySe(SeId::SE_COM_01);
        }
    }
    // Done last, so that commands left over from the previous wave are gone before control is
    // handed out.
    StandbyNextPhase(0);
    return State::SessionStart;
}

// Holds for the boss entrance and any story, shows the phase banner once at the set frame, then
// leaves for PlayerControl when the animations are over. In the frames between it keeps the SP
// displays up to date.
BattleManager::State BattleManager::OnUpdateSessionStart() {
    if (_isBossEntrancePlaying || (_battleUI && _battleUI->IsNowStory())) {
        // Pinned one frame short of the banner. The test below is for equality, so if the count
        // ran past 60 during a long cut-scene the phase banner and the return to the normal UI
        // would be skipped.
        _stateFrame = kSessionStartBannerFrame - 1;
        return State::SessionStart;
    }
    if (_stateFrame == kSessionStartBannerFrame) {
        // Drops commands queued before the phase began, at the same moment as the UI opens for
        // input.
        _attackCommandManager->ClearCommand();
        if (_battleUI && BattleManagersHub().animManager) {
            if (_gameStatus->side == PlayerSide::First) {
                BattleManagersHub().animManager->PlayAttackPhase(
                    _battleUI->cameraUI(), _battleUI->battleUIEffectCanvas(), [] { Sound().PlaySeFriendPhase(); });
            } else {
                BattleManagersHub().animManager->PlayDefencePhase(
                    _battleUI->cameraUI(), _battleUI->battleUIEffectCanvas(), [] { Sound().PlaySeEnemyPhase(); });
            }
            _battleUI->StartNormalSceneUI();
        }
        return State::SessionStart;
    }
    if (_stateFrame > kSessionStartBannerFrame && !IsPlayingAnimation()) {
        // The greeting of a one-wave battle, which OnUpdateGameStart passed over because index 0
        // is already the last.
        if (_gameStatus->sessionIndex == 0 && _gameStatus->maxSessionIndex == 0) {
            const ActorMask front = _charaManager->ExtractActorsMask(PlayerSide::First, true, true);
            if (front.Count() > 0) {
                front[Random::Range(0, front.Count())]->PlayVoice("start");
            }
        }
        return State::PlayerControl;
    }
    for (PartyPosType pos : kPartyPositions) {
        if (const Ref<BattleActor> player = GetChara(PlayerSide::First, pos)) {
            CheckPlayerSpEnough(player, pos);
        }
        if (const Ref<BattleActor> enemy = GetChara(PlayerSide::Second, pos)) {
            CheckEnemySpMax(enemy, pos);
        }
    }
    return State::SessionStart;
}

// Opens a turn, or resumes it after a skill. AP, conditions and turn recovery are handled just for
// a new turn, as a unit would otherwise regain its AP each time a skill interrupts the turn.
BattleManager::State BattleManager::OnEnterPlayerControl() {
    isEnabledHandheldCamera = true;
    const PlayerSide acting = _gameStatus->side;
    const State last = _stateMachine->LastState();
    // Coming back from PlayerSkill or DyingSkill continues the same turn; any other previous state
    // begins one.
    const bool newTurn = last != State::PlayerSkill && last != State::DyingSkill;
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        actor->isActiveTurn = actor->side() == acting;
        if (!newTurn || actor->side() != acting) {
            continue;
        }
        // A paralyzed actor gets no AP, which IsTurnEnd relies on when it counts such a unit as
        // unable to act.
        if (!actor->isParalyzed()) {
            if (actor->battleActorCondition().isNewParalyzed()) {
                PlayApParalyzeEffect(actor);
            }
            actor->charaStatus()->RecoverAp();
        }
        actor->ClearExchangePosType();
        actor->UpdateTurn();
        // Read after UpdateTurn, so it reflects the conditions as they stand for this turn. The
        // dead are left out, which keeps recovery from giving them HP.
        const int64_t recovery = actor->battleActorCondition().GetTrunRecovery();
        if (recovery > 0 && !actor->charaStatus()->isDead()) {
            actor->AddHp(recovery, true, true);
            PlayRecoveryEffectHp(actor);
        }
        actor->battleActorCondition().ApplySleepBuffContents(AbilityTriggerKind::TrunStart);
    }
    // From here on the steps run on resumed turns too. The strategy's OnTurnStart is thus paired
    // with the OnTurnEnd of OnExitPlayerControl on each stay in this state, not once per turn.
    autoTurnEndDelayFrame = 0;
    storategyManager->OnTurnStart(acting == PlayerSide::First);
    RequestNextTutorial(acting == PlayerSide::First ? TutorialPoint::PlayerTurn : TutorialPoint::EnemyTurn);
    return State::PlayerControl;
}

// The order of the checks sets priorities: queued dying skills first, then running animations,
// then commands, then the turn's end, and deaths last.
BattleManager::State BattleManager::OnUpdatePlayerControl() {
    // The one way shown into BreakBody and on to DyingSkill, so the queue is known to hold an
    // entry there. One skill is taken per pass; the rest are found when this state is updated
    // again.
    if (!dyingSkillQueue.empty()) {
        return State::BreakBody;
    }
    if (IsPlayingAnimation()) {
        return State::PlayerControl;
    }
    storategyManager->OnTurnUpdate(_gameStatus->side == PlayerSide::First);
    // Brings the player UI on once per stay, after 30 frames. The flag is dropped in
    // OnExitPlayerControl, so returning from a skill runs this again.
    if (_stateFrame >= kOnStageFrame && !_isOnStagePlayerUI) {
        for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
            actor->PlayAwakeEffect();
        }
        _isOnStagePlayerUI = true;
        if (_battleUI && !_battleUI->IsOpenedMenu()) {
            _battleUI->DispEffectCamera(true, !IsPvP());
        }
        const PlayerSide acting = _gameStatus->side;
        for (PartyPosType pos : kPartyPositions) {
            const Ref<BattleActor> actor = GetChara(acting, pos);
            if (acting == PlayerSide::Second) {
                CheckEnemySpMax(actor, pos);
            } else {
                CheckPlayerSpEnough(actor, pos);
            }
        }
        FlushPendingEffects();
        SetTargetEnemy();
    }
    // Until the UI is on stage no command is processed and the turn cannot end.
    if (!_isOnStagePlayerUI) {
        return State::PlayerControl;
    }
    // A started command may call for another state, such as a skill's; PlayerControl here means
    // there is nothing to leave for.
    if (const State next = _attackCommandManager->UpdateAttackCommandQueue(); next != State::PlayerControl) {
        return next;
    }
    if (_charaManager->IsAllCharaIdle()) {
        RequestNextTutorial(TutorialPoint::Idle);
        if (IsTurnEnd()) {
            return State::ChangeTurn;
        }
    } else {
        // Any action in progress restarts the wait for the automatic turn end, so it measures idle
        // time without a break.
        autoTurnEndDelayFrame = 0;
    }
    if (const State next = CheckDeath(); next != State::PlayerControl) {
        return next;
    }
    renderCamera->layerMask = GetNormalLayerMask();
    return State::PlayerControl;
}

void BattleManager::OnExitPlayerControl() {
    _isOnStagePlayerUI = false;
    storategyManager->OnTurnEnd(_gameStatus->side == PlayerSide::First);
    if (_gameStatus->side == PlayerSide::First) {
        RequestNextTutorial(TutorialPoint::PlayerTurnEnd);
    }
}

// Begins with the cut-in for the player side. The phase then stays at Waiting until the cut-in's
// callback, PlayLeaderFinish, sets PreAction. An enemy's skill, or a battle without UI, has no
// such callback and must be given PreAction here or it would wait for good.
BattleManager::State BattleManager::OnEnterPlayerSkill() {
    playerSkillPhase = PlayerSkillPhase::Waiting;
    if (_battleUI) {
        _battleUI->StartCutSceneUI(true);
        _battleUI->totalDamageController->OnStartSkill();
    }
    if (skillChara && skillChara->side() == PlayerSide::First && _battleUI && BattleManagersHub().animManager) {
        Sound().PlayCutinSE();
        BattleManagersHub().animManager->PlayCutinAnimation(*skillChara->charaParam->resourceInfo,
                                                            skillChara->ActorAttribute(), _battleUI->cameraUI(), {},
                                                            Bind(&BattleManager::PlayLeaderFinish));
    } else {
        playerSkillPhase = PlayerSkillPhase::PreAction;
    }
    return State::PlayerSkill;
}

// A boss that is on the field comes on in a cut-scene of its own after its banner, once in a battle, before its
// prologue; the session's start waits for it.
Ref<BattleActor> BattleManager::FindBoss() const {
    for (const Ref<BattleActor>& enemy : _charaManager->GetActors(PlayerSide::Second)) {
        if (enemy && enemy->charaParam && enemy->charaParam->isBoss() && enemy->isAlive()) {
            return enemy;
        }
    }
    return nullptr;
}

// Decides ahead of time whether an entrance will play: not shown yet, cut-scenes at hand, and a
// living boss on the field. Raising the flag now makes the session start wait through the banner
// as well.
void BattleManager::ReserveBossEntrance() {
    _isBossEntrancePlaying = !_isBossEntranceShown && _battleUI && _battleUI->cutscenes() && FindBoss();
}

// Plays the reserved entrance and then calls onEnd; without a reservation onEnd follows at once,
// so callers need not tell the two apart.
void BattleManager::PlayBossEntrance(Callback<void()> onEnd) {
    const Callback<void()> end = Bind([this, onEnd] {
        // Lowered before onEnd, since OnUpdateSessionStart waits for as long as it is set.
        _isBossEntrancePlaying = false;
        onEnd();
    });
    if (!_isBossEntrancePlaying) {
        end();
        return;
    }
    _isBossEntranceShown = true;
    // When Play returns false nothing has started, so the end is run from here. Without this the
    // flag would stay up and hold the battle at its session start.
    if (!_battleUI->cutscenes()->Play(BattleCutscene::BossEntrance, {FindBoss()}, end)) {
        end();
    }
}

// The first time in a battle that the leader uses its skill, the cut-scene of its finishing skill comes between the
// cut-in and the skill; the tutorial's battles go straight on.
void BattleManager::PlayLeaderFinish() {
    // The step that releases OnUpdatePlayerSkill from Waiting. Each path through this method has
    // to reach it, directly or as the cut-scene's callback.
    const Callback<void()> goOn = Bind([this] { playerSkillPhase = PlayerSkillPhase::PreAction; });
    const bool isLeader = skillChara && skillChara == GetChara(PlayerSide::First, PartyPosType::Leader);
    if (_isLeaderFinishShown || !isLeader || !_battleUI || !_battleUI->cutscenes() || IsTutorialUser()) {
        goOn();
        return;
    }
    // Set before Play, so an attempt that fails counts as the one showing and the next skill goes
    // straight on.
    _isLeaderFinishShown = true;
    if (!_battleUI->cutscenes()->Play(BattleCutscene::LeaderFinish, {skillChara}, goOn)) {
        goOn();
    }
}

// Takes at most one phase per update. Waiting has no exit of its own here; PreAction sets up and
// starts the attack, Action waits for its start, and WaitAllIdle waits for its end and picks the
// next state.
BattleManager::State BattleManager::OnUpdatePlayerSkill() {
    switch (playerSkillPhase) {
    case PlayerSkillPhase::Waiting: break;
    case PlayerSkillPhase::PreAction: {
        const std::shared_ptr<AttackCommand> command = skillChara ? skillChara->PeekAttackCommand() : nullptr;
        if (!command) {
            // The skill's command has gone, say with its unit: nothing is left to play.
            playerSkillPhase = PlayerSkillPhase::WaitAllIdle;
            break;
        }
        const auto skills = command->GetUsedSkillInfos();
        // A sub-action's command names its own skill, not the unit's.
        const auto mainSkillInfo = command->GetMainUsedSkillInfo();
        const SkillInfo* mainSkill = mainSkillInfo.get();
        if (mainSkill) {
            for (auto& banner : EffectManager::Instance().CreateSkillName(*mainSkill)) {
                battleEffectSkillNames.push_back(banner);
            }
        }
        // Targets, last hits and the aimed body part are written to the unit before
        // StartSpecialAttack, so the attack finds them ready when it begins.
        skillChara->targets =
            _skillManager->GetSkillLookAtTargetCharas(skillChara, mainSkill, skills, command->defender);
        skillChara->lastHitSkillIndices =
            _skillManager->GetLastHitSkillIndices(skillChara, mainSkill, skills, command->defender);
        skillChara->targetBodyPartIndex = command->defenderBodyPartIndex;
        skillChara->StartSpecialAttack();
        if (screenEffect) {
            screenEffect->SetRectMaskEasing(ScreenEffect::FullOpenRect, ScreenEffect::CinemaScopeRect,
                                            EasingType::CubicIn, kMaskEaseFrame);
        }
        playerSkillPhase = PlayerSkillPhase::Action;
        break;
    }
    case PlayerSkillPhase::Action:
        // The start is awaited separately so that the end is not asked about before the attack is
        // under way. A unit that has gone counts as done in both phases, which keeps the battle
        // moving.
        if (!skillChara || skillChara->isSpecialAttackStart) {
            playerSkillPhase = PlayerSkillPhase::WaitAllIdle;
        }
        break;
    case PlayerSkillPhase::WaitAllIdle:
        if (!skillChara || skillChara->isSpecialAttackEnd()) {
            isSkillTime = false;
            EndSkillNames();
            if (screenEffect) {
                screenEffect->SetRectMaskEasing(ScreenEffect::CinemaScopeRect, ScreenEffect::FullOpenRect,
                                                EasingType::CubicOut, kMaskEaseFrame);
            }
            if (_battleUI) {
                _battleUI->StartNormalSceneUI();
            }
            // CheckDeath answers with the current state when no side is wiped out. Here that is
            // PlayerSkill, which would keep the finished skill going, so it is turned into
            // PlayerControl.
            const State next = CheckDeath();
            return next == State::PlayerSkill ? State::PlayerControl : next;
        }
        break;
    }
    return State::PlayerSkill;
}

// Shared by normal and dying skills, which put their banners in the same list. Clearing it keeps a
// later skill from deleting these banners again.
void BattleManager::EndSkillNames() {
    for (const auto& banner : battleEffectSkillNames) {
        EffectManager::Instance().Delete(banner);
    }
    battleEffectSkillNames.clear();
}

BattleManager::State BattleManager::OnEnterBreakBody() {
    return State::BreakBody;
}

// Leaves at frame 61, since frame 60 still satisfies the test.
BattleManager::State BattleManager::OnUpdateBreakBody() {
    return _stateFrame <= kBreakBodyWaitFrame ? State::BreakBody : State::DyingSkill;
}

// Requires a non-empty queue, as front and pop_front on an empty one are undefined. The entry is
// held in _playingDyingSkill until the state's exit, because the queue gives it up here.
BattleManager::State BattleManager::OnEnterDyingSkill() {
    dyingSkillWaitFrame = 0;
    _playingDyingSkill = dyingSkillQueue.front();
    dyingSkillQueue.pop_front();
    if (_playingDyingSkill->skillInfo()) {
        for (auto& banner : EffectManager::Instance().CreateSkillName(*_playingDyingSkill->skillInfo())) {
            battleEffectSkillNames.push_back(banner);
        }
    }
    if (_battleUI) {
        _battleUI->StartCutSceneUI(true);
    }
    if (screenEffect) {
        screenEffect->SetRectMaskEasing(ScreenEffect::FullOpenRect, ScreenEffect::CinemaScopeRect, EasingType::CubicIn,
                                        kMaskEaseFrame);
    }
    return State::DyingSkill;
}

// Runs on its own counter. The skill acts at the hit frame, and the state then stays to the end
// frame: an end frame of N gives N + 1 waiting updates, and the next one cleans up and leaves.
BattleManager::State BattleManager::OnUpdateDyingSkill() {
    if (dyingSkillWaitFrame <= DyingSkillEndFrame) {
        if (dyingSkillWaitFrame == DyingSkillHitFrame) {
            _playingDyingSkill->SkillAction(*this);
        }
        ++dyingSkillWaitFrame;
        return State::DyingSkill;
    }
    EndSkillNames();
    if (screenEffect) {
        screenEffect->SetRectMaskEasing(ScreenEffect::CinemaScopeRect, ScreenEffect::FullOpenRect, EasingType::CubicOut,
                                        kMaskEaseFrame);
    }
    if (_battleUI) {
        _battleUI->StartNormalSceneUI();
    }
    // As in OnUpdatePlayerSkill, an unchanged state means the turn goes on. Further entries in the
    // queue are picked up from PlayerControl.
    const State next = CheckDeath();
    return next == State::DyingSkill ? State::PlayerControl : next;
}

void BattleManager::OnExitDyingSkill() {
    _playingDyingSkill.reset();
}

// The enemy side and auto play leave the decision to their AI. For a manual player the turn ends
// at once when nothing more can be done, or after an idle delay when a skill or a shift is still
// open.
bool BattleManager::IsTurnEnd() {
    const PlayerSide acting = _gameStatus->side;
    if (acting == PlayerSide::Second) {
        return storategyManager->IsEnemyAIFinish();
    }
    if (isAutoPlay) {
        return storategyManager->IsPlayerAIFinish();
    }
    // Counts over the front row. An empty front gives 0 against 0 and so counts as stuck.
    int livingFront = 0;
    int cannotAct = 0;
    int skillReady = 0;
    for (const Ref<BattleActor>& actor : _charaManager->ExtractActorsMask(PlayerSide::First, true, true)) {
        ++livingFront;
        if (actor->isParalyzed() || actor->charaStatus()->ap() <= 0) {
            ++cannotAct;
        }
        // A unit without AP can still have its skill ready, so it may add to both counts.
        if (!actor->isParalyzed() && actor->IsSpEnough()) {
            ++skillReady;
        }
    }
    const bool noCommand = _attackCommandManager->IsNothingCommand();
    const bool touched = Input::primaryHeld();
    const bool menuOpen = _battleUI && _battleUI->IsOpenedMenu();
    const PlayerStatus& side = *_gameStatus->GetPlayerStatus(PlayerSide::First);
    bool canShift = side.IsShiftCond();
    if (canShift) {
        const ActorMask back = _charaManager->ExtractActorsMask(PlayerSide::First, true, false);
        // A single unit at the back that is paralyzed rules the shift out. With two or more at the
        // back the side's own condition stands.
        if (back.Count() == 1 && back[0]->isParalyzed()) {
            canShift = false;
        }
    }
    const bool allStuck = cannotAct == livingFront;
    // No AP, no queued command, no ready skill and no shift: waiting would offer the player
    // nothing, so the delay is skipped. An open menu still holds the turn.
    if (allStuck && noCommand && skillReady == 0 && !menuOpen && !canShift) {
        return true;
    }
    // A tutorial that is still to teach a skill or a shift in this turn holds the turn until the player makes it, or
    // her words and pointers would stand over the enemy's turn, where the command is refused.
    if (allStuck && noCommand && !touched && !menuOpen && !IsTutorialCommandAwaited()) {
        ++autoTurnEndDelayFrame;
    } else {
        autoTurnEndDelayFrame = 0;
    }
    // Strictly greater: a limit of 30 ends the turn at the 31st idle update in a row. A touch, a
    // command or an open menu sets the count back to zero.
    return autoTurnEndDelayFrame > BattleDataHub().battleParam->autoTurnEndDelayFrame;
}

// Returns the state to go to, or the current one when the fight goes on, so callers compare the
// result with their own state. The enemy side is tested first: if both sides fall together, the
// player has cleared the wave.
BattleManager::State BattleManager::CheckDeath() const {
    const State current = CurrentState();
    // In waves before the last, a pending ability puts the verdict off to a later call.
    if (IsWaitPlayAbility() && _gameStatus->sessionIndex < _gameStatus->maxSessionIndex) {
        return current;
    }
    if (IsKillAllEnemy()) {
        // With a maximum index of 2, a wipe at index 1 gives AreaClear and at index 2 AllClear.
        return _gameStatus->sessionIndex >= _gameStatus->maxSessionIndex ? State::AllClear : State::AreaClear;
    }
    if (_gameStatus->GetPlayerStatus(PlayerSide::First)->IsDispDeadAll()) {
        return State::GameOver;
    }
    return current;
}

// Moves target, body part and camera together. A position at the back or without an enemy is
// ignored and the old target stays.
void BattleManager::SetTargetEnemy(PartyPosType posType, int bodyPartIndex) {
    if (IsBack(posType) || !_charaManager) {
        return;
    }
    if (!_charaManager->GetCharaByPosType(posType, PlayerSide::Second)) {
        return;
    }
    SetTargetEnemyPosType(posType);
    SetTargetBodyPartIndex(bodyPartIndex);
    if (_cameraController) {
        _cameraController->ChangeTarget(GetChara(PlayerSide::Second, posType));
    }
}

// The wave's opening shot: from the side's front towards the enemy, or towards the boss in the last wave. A raid's
// boss wears its aura and comes on a little later.
void BattleManager::StartSessionCamera() {
    if (!_cameraController) {
        return;
    }
    CharaManager& roster = *_charaManager;
    std::vector<Ref<BattleActor>> players = roster.GetActors(PlayerSide::First);
    std::vector<Ref<BattleActor>> enemies = roster.GetActors(PlayerSide::Second);
    // Earlier waves have no boss shot, so the vectors can be moved away at once.
    if (_gameStatus->sessionIndex < _gameStatus->maxSessionIndex) {
        _cameraController->StartSession(std::move(players), std::move(enemies));
        return;
    }
    Ref<BattleActor> boss;
    for (const Ref<BattleActor>& enemy : enemies) {
        // Unlike FindBoss this does not ask whether the boss is alive.
        if (enemy && enemy->charaParam && enemy->charaParam->isBoss()) {
            boss = enemy;
            break;
        }
    }
    if (!boss) {
        _cameraController->StartSession(std::move(players), std::move(enemies));
        return;
    }
    if (IsRaid()) {
        boss->CreateBossAuraEffect();
        if (BattleDataHub().battleParam) {
            boss->SetAdventStartDelay(BattleDataHub().battleParam->adventStartDelayFrame);
        }
    }
    // Passed without a move, since both lists are needed again below. StartSession goes first, so
    // the controller has the wave's players before GetPlayer is asked for an attacker near the
    // boss shot.
    _cameraController->StartSession(players, enemies);
    const Ref<BattleActor> attacker = _cameraController->GetPlayer(boss->position, std::numeric_limits<float>::max());
    _cameraController->StartBossSession(attacker, boss, std::move(players), std::move(enemies));
}

// Clears what one phase must not carry into the next: chain, combo and the units' commands. It
// also tells the camera whose turn it is, so _gameStatus->side has to be set before the call.
void BattleManager::StandbyNextPhase(int) {
    _chainCount->Reset();
    if (_battleUI) {
        _battleUI->ResetCombo();
    }
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        actor->ClearAttackCommand();
    }
    if (_cameraController) {
        _cameraController->_currentTurn = _gameStatus->side == PlayerSide::First
                                              ? BattleCameraController::Turn::PlayerSide
                                              : BattleCameraController::Turn::EnemySide;
    }
}

// Sets the turn in both places, because the rules read it from the game status and the trophies
// from the statistics.
void BattleManager::InitTurn(int currentTurn) {
    _gameStatus->turn = currentTurn;
    _statisticsData->Turn = currentTurn;
}

// Picks the track from the PvP stage or from the wave's entry. Without a stage or an entry the
// jingle and music are left as they are.
void BattleManager::PlayBGM() {
    if (IsPvP()) {
        const PvPBattleLink* pvp = PvPBattleLink::Get();
        if (const auto stage = pvp ? pvp->Stage() : std::nullopt) {
            Sound().StopJingle();
            Sound().PlayBgm(stage->bgmId);
        }
        return;
    }
    const auto& sessions = _gameStatus->questParam->sessionInfos;
    // The cast turns a negative index into a very large one, so the single size check covers both
    // ends.
    const size_t index = size_t(_gameStatus->sessionIndex);
    if (index < sessions.size()) {
        Sound().StopJingle();
        Sound().PlayBgm(sessions[index].bgmID);
    }
}

// Gives a text in the last wave of an ordinary battle that the player side starts. The output is
// cleared first, so on false it is empty whatever it held before.
bool BattleManager::TryGetPlayBossPrologue(std::string& prologue) const {
    prologue.clear();
    const BattleInfo& info = CurrentBattle();
    if (IsTutorial() || IsRaid() || IsPvP() || _gameStatus->sessionIndex < _gameStatus->maxSessionIndex) {
        return false;
    }
    if (info.startSide != PlayerSide::First || !info.IsBossPrologue()) {
        return false;
    }
    prologue = info.bossPrologue;
    return true;
}

// Follows the prologue's rules except for the starting side, which does not matter here.
bool BattleManager::TryGetPlayBossEpilogue(std::string& epilogue) const {
    epilogue.clear();
    const BattleInfo& info = CurrentBattle();
    if (IsTutorial() || IsRaid() || IsPvP() || _gameStatus->sessionIndex < _gameStatus->maxSessionIndex ||
        !info.IsBossEpilogue()) {
        return false;
    }
    epilogue = info.bossEpilogue;
    return true;
}

// Returns null while there is no roster, as well as whatever the roster answers for an empty
// position, so callers test the result.
Ref<BattleActor> BattleManager::GetChara(PlayerSide side, PartyPosType posType) const {
    return _charaManager ? _charaManager->GetCharaByPosType(posType, side) : nullptr;
}

Ref<BattleActor> BattleManager::GetExchangedChara(PlayerSide side, PartyPosType posType) const {
    return _charaManager ? _charaManager->GetExchangedCharaByPosType(posType, side) : nullptr;
}

} // namespace drevan
