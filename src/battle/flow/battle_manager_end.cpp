// The end of a battle: the last wave cleared, the win and its results, the defeat, the continue, the give-up, and the
// way out of the battle scene.

#include "api/errors/error_dialogs.h"
#include "api/user_auth_info.h"
#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/commands/attack_command.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_clear_data.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_milestone.h"
#include "battle/flow/battle_results.h"
#include "battle/flow/pvp_battle_link.h"
#include "battle/flow/quest_battle_calls.h"
#include "battle/flow/quest_trophy_manager.h"
#include "battle/flow/raid_battle_link.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu/battle_continue_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/tap_effect_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "data/save/save_data.h"
#include "data/save/slot_data.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_scenes.h"
#include "ui/pages/transition_manager.h"
#include "units/player/player_data.h"

namespace drevan {

namespace {

// Both frame counts are compared with _stateFrame by a strict greater-than, so the wait ends at
// frame 241, or at 61 for a raid escape.
constexpr int kAllClearWaitFrame = 240;
constexpr int kRaidEscapeWaitFrame = 60;
constexpr float kGameClearFadeTime = 1.0f;
constexpr float kGiveUpTipsInterval = 0.5f;
constexpr float kLoseSoulDelay = 3.0f;
constexpr Vec3 kRaidEscapeVelocity{0, 0, -0.28f};
constexpr auto kContinueEffect = "eff_bt1401_01";

// The error the server's refusal opened is read and closed before the battle fades away under it.
Routine WaitErrorDialogThen(Callback<void()> then) {
    // With no dialog open the loop is skipped and the callback runs without waiting a frame.
    while (QvApi::isErrorDialogShow()) {
        co_await NextFrame();
    }
    then();
}

void ShowTapEffectCamera() {
    if (TapEffectManager::IsExist()) {
        TapEffectManager::Instance().DispCamera(true);
    }
}

int CurrentSlot() {
    return SlotData::LoadSlotInfo();
}

} // namespace

// All waves cleared.

BattleManager::State BattleManager::OnEnterAllClear() {
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        // The list is moved out of the actor before it is run. Each action therefore runs once,
        // and an action that adds to the actor's list does not disturb this loop.
        for (const auto& action : std::exchange(actor->breakEffectAction, {})) {
            action();
        }
    }
    std::string epilogue;
    if (_battleUI && TryGetPlayBossEpilogue(epilogue)) {
        _battleUI->PlayStory(epilogue, [] {});
    }
    return State::AllClear;
}

BattleManager::State BattleManager::OnUpdateAllClear() {
    // The boss epilogue started on entry holds the state for as long as it is on screen, whatever
    // the frame count says.
    if (_battleUI && _battleUI->IsNowStory()) {
        return State::AllClear;
    }
    const int wait = isRaidEscape ? kRaidEscapeWaitFrame : kAllClearWaitFrame;
    // Both conditions must hold. A long last motion delays the win beyond the frame count, and a
    // field that is idle early still waits for it.
    if (_charaManager->IsAllCharaIdle() && _stateFrame > wait) {
        return State::Win;
    }
    return State::AllClear;
}

void BattleManager::OnExitAllClear() {
    DeleteAllDropItems();
    DeleteAllConditionEffects();
    EffectManager::Instance().DeleteAllWithoutAttached();
}

void BattleManager::DeleteAllConditionEffects() {
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        actor->battleActorCondition().DeleteAllVFX();
    }
}

// The win.

Ref<BattleActor> BattleManager::WinLoseFocus(Ref<BattleActor> wanted) const {
    // The leader's place can be empty as well, so the result may still be null. OnEnterWin tests
    // it before playing the voice.
    if (wanted) {
        return wanted;
    }
    return GetChara(PlayerSide::First, PartyPosType::Leader);
}

BattleManager::State BattleManager::OnEnterWin() {
    Sound().PlayJingle(JingleInfoId::BattleWin);
    const Ref<BattleActor> lastAttacker = WinLoseFocus(_attackCommandManager->lastAttacker());
    if (!IsRaid() && _cameraController) {
        // A PvP match decided by its turn limit ends on nobody's blow: the camera turns to the leader.
        const Ref<BattleActor> focus = isPvPTurnOver ? GetChara(PlayerSide::First, PartyPosType::Leader) : lastAttacker;
        _cameraController->PlayWinCamera(WinLoseFocus(focus), {}, false);
    }
    if (isRaidEscape) {
        PlayCharaRaidEscapeMotion();
    } else {
        // The value is raised to at least 1 because OnUpdateWin only counts down from above zero.
        // A parameter of 0 becomes 1 and plays the motions on the first update; left at 0, they
        // would not play at all. A raid escape sets no countdown here, since its units walk away
        // instead.
        winLoseMotionStartFrame = std::max(1, BattleDataHub().battleParam->winLoseMotionStartFrame);
    }
    if (lastAttacker) {
        lastAttacker->PlayVoice("win");
    }
    if (_battleUI) {
        _battleUI->DestroyAllEffect();
        _battleUI->StartCutSceneUI(false);
        if (BattleManagersHub().animManager) {
            if (isRaidEscape) {
                BattleManagersHub().animManager->PlayRaidEscape(_battleUI->cameraUI(),
                                                                _battleUI->battleUIEffectCanvas(), {});
            } else {
                BattleManagersHub().animManager->PlayAllClear(_battleUI->cameraUI(), _battleUI->battleUIEffectCanvas(),
                                                              {});
            }
        }
        _battleUI->objectsParent()->SetActive(false);
    }
    return State::Win;
}

BattleManager::State BattleManager::OnUpdateWin() {
    // A start of 3 counts 2, 1, 0 and plays the motions on the third update. At 0 the first test
    // fails, so the count neither goes below zero nor plays them twice.
    if (winLoseMotionStartFrame > 0 && --winLoseMotionStartFrame == 0) {
        PlayCharaWinLoseMotion();
    }
    // Until the animation and the win camera are done, the state only repeats itself. The code
    // below is the single step that gathers the results.
    if (IsPlayingAnimation() || (_cameraController && _cameraController->IsPlayingWinCamera(false))) {
        return State::Win;
    }
    BattleInfo& info = *BattleHub().battleInfo;
    // The results are built from questDropMilestone, so the list may be emptied only after this
    // call.
    info.dropResult = MakeDropResults();
    questDropMilestone.clear();

    // Set ahead of the trophies and achievements, so that the clear is already in the statistics
    // when those are gathered.
    _statisticsData->ClearCount = 1;
    // A PvP match fills in no trophies. Achievements are gathered for every kind of battle.
    if (!IsPvP()) {
        StatisticsUpdateTrophy();
        info.trophyResult.clear();
        for (const int id : _questTrophyManager->GetClearIdList()) {
            info.trophyResult.push_back({id});
        }
    }
    info.achievementResult.clear();
    for (const auto& [id, progress] : GetStatisticsAchievement(info.targetAchieveList)) {
        info.achievementResult.push_back({id, progress});
    }

    // All three branches lead to OnGameClear: through the end of the animation, or directly when
    // the animation manager or the whole UI is absent. Dropping one would leave the battle
    // standing on a finished field.
    if (_battleUI) {
        _battleUI->objectsParent()->SetActive(false);
        if (BattleManagersHub().animManager) {
            // A raid's turn limit ends it as a clear, yet the boss still stands: the screen tells the damage dealt.
            const std::optional<int64_t> raidDamage =
                isRaidEscape ? std::optional<int64_t>(info.raidTotalDamage()) : std::nullopt;
            BattleManagersHub().animManager->PlayGameClear(
                _battleUI->cameraUI(), _battleUI->battleUIEffectCanvas(), Bind(&BattleManager::OnGameClear),
                AnimationManager::Root::Battle, QuestClearAnimController::EdgeAttr::ALL, raidDamage);
        } else {
            OnGameClear();
        }
    } else {
        OnGameClear();
    }
    // None rather than Win keeps the results from being gathered again; from here on the callback
    // carries the battle forward.
    return State::None;
}

// A milestone holds a pair of indices, not the item itself, so each pair is looked up in the
// session's settings. A pair that no longer fits is skipped: with two drops in the list, dropIndex
// 2 yields nothing and the other drops are still reported.
std::vector<DropResultData> BattleManager::MakeDropResults() const {
    std::vector<DropResultData> results;
    for (const DropMilestone& drop : questDropMilestone) {
        const SessionSetting* session = GetSessionSetting(drop.sessionIndex);
        if (session && drop.dropIndex >= 0 && size_t(drop.dropIndex) < session->dropList.size()) {
            results.push_back(DropResultData::From(*session, session->dropList[size_t(drop.dropIndex)]));
        }
    }
    return results;
}

void BattleManager::OnGameClear() {
    // The flag is read and set in one step, so a second call changes nothing and the scene is not
    // left twice.
    if (std::exchange(isDonePlayGameClear, true)) {
        return;
    }
    if (BattleManagersHub().animManager) {
        BattleManagersHub().animManager->Clear();
    }
    SaveBattleConfig();
    ShowTapEffectCamera();
    if (PvPBattleLink* pvp = PvPBattleLink::Get(); pvp && IsPvP()) {
        pvp->SetWon(true);
    }
    if (!_battleUI) {
        GameEndProcess(SceneNames::Result);
        return;
    }
    // GameEndProcess runs as the fade's callback because it destroys this object and the actors.
    // Without a UI there is nothing to fade, and the branch above leaves at once.
    _battleUI->StartFadeIn(kBlack, kGameClearFadeTime, Bind([this] { GameEndProcess(SceneNames::Result); }));
    _battleUI->UpdateFade();
}

void BattleManager::PlayCharaWinLoseMotion() {
    // The winners are read from the current state, so this has to be called while the state is
    // still GameOver for a defeat. In any other state the player's side counts as the winner.
    const PlayerSide winners = CurrentState() == State::GameOver ? PlayerSide::Second : PlayerSide::First;
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        if (actor->side() == winners) {
            // After a give-up the enemies have beaten nobody and do not play their win motion.
            if (!(isGiveUp && actor->side() == PlayerSide::Second)) {
                actor->PlayMotion(MotionIndex::Win);
            }
        } else if (actor->isIdleStat()) {
            actor->PlayMotion(MotionIndex::Dead);
        }
    }
}

void BattleManager::PlayCharaRaidEscapeMotion() {
    // Only the living units of the front row walk off. The Leave command has neither a target nor
    // a body part, hence the null and the -1.
    for (const Ref<BattleActor>& actor : _charaManager->ExtractActorsMask(PlayerSide::First, true, true)) {
        _attackCommandManager->InvokeAttackCommand(actor, nullptr, -1, AttackCommand::CommandType::Leave);
        // The random number differs from unit to unit, so that the row does not leave in lockstep.
        actor->StartLeave(ToSlotVector(kRaidEscapeVelocity), Random::Range(1, 30));
        actor->ToBack();
    }
}

// The defeat.

void BattleManager::GiveUp() {
    // The flag is set before the state changes, because the defeat reads it to leave out the lose
    // camera, the enemies' win motion and the offer to continue.
    isGiveUp = true;
    _stateMachine->ChangeState(State::GameOver);
    for (const Ref<BattleActor>& player : _charaManager->GetActors(PlayerSide::First)) {
        // OnUpdateGameOver waits until the displayed HP of the player's side has run out. Units
        // that were still alive have to be emptied, or the give-up would stay in that wait.
        player->charaStatus()->hpNode.SetHp(0);
    }
}

BattleManager::State BattleManager::OnEnterGameOver() {
    DeadProduction();
    return State::GameOver;
}

void BattleManager::DeadProduction() {
    // The link is tested before use, and the delayed sound belongs to normal PvP battles only.
    if (const PvPBattleLink* pvp = PvPBattleLink::Get(); pvp && IsPvP() && pvp->IsNormalBattle()) {
        StartRoutine(PlayLoseSoulSE());
    }
}

Routine BattleManager::PlayLoseSoulSE() {
    co_await Seconds(kLoseSoulDelay);
    Sound().PlaySeDestroySoul();
}

BattleManager::State BattleManager::OnUpdateGameOver() {
    // The defeat waits for the last motions and for the shown HP to reach zero. A match lost by
    // its turn limit skips this wait, as the losing units may still have HP that would never run
    // down.
    const bool waiting =
        !_charaManager->IsAllCharaIdle() || _gameStatus->GetPlayerStatus(PlayerSide::First)->GetTotalHpDisp() > 0;
    if (waiting && !isPvPTurnOver) {
        return State::GameOver;
    }
    if (_battleUI) {
        _battleUI->objectsParent()->SetActive(false);
        _battleUI->DispEffectCamera(false, !IsPvP());
    }
    Sound().PlayJingle(JingleInfoId::BattleDefeat);
    if (!isGiveUp && _cameraController) {
        _cameraController->PlayLoseCamera(WinLoseFocus(lastAttackActor), {}, false);
    }
    // Called before this method returns None, since the motions are chosen by the state still
    // being GameOver.
    PlayCharaWinLoseMotion();
    if (BattleManagersHub().animManager) {
        BattleManagersHub().animManager->PlayGameOver(Bind(&BattleManager::OnFinishGameOverAnimation),
                                                      AnimationManager::Root::Battle);
    } else {
        OnFinishGameOverAnimation();
    }
    // The empty second argument leaves the mask open to living and dead alike, as the front row is
    // normally dead by now. The count is tested because one member is then picked by index.
    const ActorMask front = _charaManager->ExtractActorsMask(PlayerSide::First, std::nullopt, true);
    if (front.Count() > 0) {
        front[Random::Range(0, front.Count())]->PlayVoice("dead");
    }
    if (_battleUI) {
        _battleUI->DestroyAllEffect();
    }
    return State::None;
}

void BattleManager::OnFinishGameOverAnimation() {
    if (_battleUI) {
        _battleUI->SetContinueBGEnable(true);
    }
    // Only a quest lost in battle offers a continue. A give-up, a PvP match and a raid go straight
    // to the exit.
    if (isGiveUp || IsPvP() || IsRaid()) {
        ExitGameOver();
        return;
    }
    _stateMachine->ChangeState(State::Continue);
}

// The continue.

BattleManager::State BattleManager::OnEnterContinue() {
    // A battle can be lost again after a continue. If the flag stayed true from the last time,
    // OnUpdateContinue would leave the state before the player had chosen.
    isContinue = false;
    if (_battleUI) {
        _battleUI->DestroyAllEffect();
    }
    continueManager->Begin();
    return State::Continue;
}

BattleManager::State BattleManager::OnUpdateContinue() {
    continueManager->UpdateState();
    // ContinueGame raises isContinue, but the state is left only when the revived units have come
    // to rest. It leads to ChangeTurn, not straight back to PlayerControl.
    if (_charaManager->IsAllCharaIdle() && isContinue) {
        return State::ChangeTurn;
    }
    return State::Continue;
}

void BattleManager::ContinueGame() {
    if (_cameraController) {
        _cameraController->OnContinue();
    }
    if (_battleUI) {
        _battleUI->SetContinueBGEnable(false);
    }
    isEnableUI = true;
    const auto& players = _charaManager->GetActors(PlayerSide::First);
    // Each unit returns to the slot of its base place, so exchanges made before the defeat do not
    // decide where it stands.
    for (const Ref<BattleActor>& player : players) {
        player->ResetPosition(GetSlotPosition(PlayerSide::First, player->BasePosType()));
        player->Revive(1, 1);
        player->SetFullSp(true);
        BattleActorCondition::RemoveSubDie(*player);
    }
    // The abilities get a pass of their own, so that the whole party is revived and refilled
    // before the first one is applied. In a single pass the early units would apply theirs to a
    // party still partly dead.
    for (const Ref<BattleActor>& player : players) {
        BattleActorCondition::RemoveAllActorAbilityes(*player);
        _charaManager->ApplyAbility(player);
    }
    AdjustAllHomePosition(PlayerSide::First, true);
    // The enemies were put into their win motion by the defeat; the living ones go back to idle.
    for (const Ref<BattleActor>& enemy : _charaManager->GetActors(PlayerSide::Second)) {
        if (enemy->isAlive()) {
            enemy->PlayMotion(MotionIndex::Idle);
        }
    }
    if (!players.empty()) {
        EffectManager::Instance().CreateEffect(kContinueEffect, players.front()->object(), Vec3{0});
    }
    isContinue = true;
    // These two calls undo what OnUpdateGameOver did when it hid the HUD and switched the effect
    // camera off.
    if (_battleUI) {
        _battleUI->objectsParent()->SetActive(true);
        _battleUI->DispEffectCamera(true, !IsPvP());
    }
    if (_cameraController) {
        _cameraController->SetParentSkillCamera();
    }
    if (renderCamera) {
        renderCamera->layerMask = GetNormalLayerMask();
    }
}

// The ways out after a defeat.

void BattleManager::ExitGameOver() {
    if (!BattleManagersHub().animManager) {
        OnGameFailed();
        return;
    }
    BattleManagersHub().animManager->PlayGameFailed({}, Bind(&BattleManager::OnGameFailed),
                                                    AnimationManager::Root::Battle);
}

void BattleManager::OnGameFailed() {
    // The order decides: PvP is asked first, then raid, and whatever remains leaves as a quest.
    if (IsPvP()) {
        StartRoutine(ExitGameOverPvP());
    } else if (IsRaid()) {
        ExitGameOverRaid();
    } else {
        ExitGameOverQuest();
    }
}

// A lost match leaves for the result scene, as a won one does, while a lost quest or raid returns
// home.
Routine BattleManager::ExitGameOverPvP() {
    co_await NextFrame();
    Player().ResetAllPartyData();
    BattleMilestone::Delete(CurrentSlot());
    if (PvPBattleLink* pvp = PvPBattleLink::Get()) {
        pvp->SetWon(false);
    }
    SaveBattleConfig();
    ShowTapEffectCamera();
    GameEndProcess(SceneNames::Result);
}

void BattleManager::ExitGameOverQuest() {
    // Giving up takes two requests in a row: the first obtains a token for this quest's hash, the
    // second spends it. The response is read only after the success test.
    const std::string hash = QvApi::AuthInfo().questHash;
    QvApi::Call_quest_token_create(Request_quest_token_create(QuestTokenType::Giveup, hash),
                                   Bind([this](bool success, std::shared_ptr<Response_quest_token_create> response) {
                                       // The party data is reset as soon as the first answer
                                       // arrives, whether it succeeded or not.
                                       Player().ResetAllPartyData();
                                       if (!success) {
                                           LeaveAfterFailedExit();
                                           return;
                                       }
                                       QvApi::Call_quest_giveup(
                                           Request_quest_giveup(response->questToken),
                                           Bind([this](bool done, std::shared_ptr<Response_quest_giveup>) {
                                               if (!done) {
                                                   LeaveAfterFailedExit();
                                                   return;
                                               }
                                               // The snapshot is deleted only after the server has
                                               // accepted the give-up. Deleted any earlier, a
                                               // failed request would leave an open battle that
                                               // could not be resumed.
                                               BattleMilestone::Delete(CurrentSlot());
                                               SaveBattleConfig();
                                               ShowTapEffectCamera();
                                               TransitionManager::Instance().FadeOutTips(
                                                   Tips::DispAreaAttr::Battle, kGiveUpTipsInterval,
                                                   Bind([this] { GameEndProcess(SceneNames::Home); }));
                                           }));
                                   }));
}

void BattleManager::LeaveAfterFailedExit() {
    // The server has not closed the battle: its snapshot stays, so that the next start offers to resume it, and the
    // player leaves for home rather than staying on a lost field without a screen.
    SaveBattleConfig();
    StartRoutine(WaitErrorDialogThen(Bind([this] {
        // An error whose closing changes the scene itself has already taken the player away.
        if (TransitionManager::Instance().IsTransition()) {
            return;
        }
        ShowTapEffectCamera();
        TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Battle, kGiveUpTipsInterval,
                                                  Bind([this] { GameEndProcess(SceneNames::Home); }));
    })));
}

void BattleManager::ExitGameOverRaid() {
    const BattleInfo& info = *BattleHub().battleInfo;
    // Shared by two paths: called at once when there is no raid link, or as the success callback
    // of the report. A failed report takes LeaveAfterFailedExit instead and keeps the snapshot.
    const auto leave = [this] {
        Player().ResetAllPartyData();
        BattleMilestone::Delete(CurrentSlot());
        SaveBattleConfig();
        ShowTapEffectCamera();
        GameEndProcess(SceneNames::Home);
    };
    RaidBattleLink* raid = RaidBattleLink::Get();
    if (!raid) {
        leave();
        return;
    }
    raid->ReportDefeat(info.invasionBattleInfo.wardNumber, info.raidLevel, Bind(leave),
                       Bind([this] { LeaveAfterFailedExit(); }));
}

// Leaving.

void BattleManager::SaveBattleConfig() {
    // Without the hub there is nothing left to take part in, and the settings are not written.
    if (!HubExists()) {
        return;
    }
    SaveData& save = SaveData::Get();
    save.SetLastBattleAuto(isAutoPlay);
    save.SetUseSkillAuto(isAutoUseSkill);
    save.SetBattleSpeed(int(gameSpeed));
}

void BattleManager::GameEndProcess(SceneNames::Scene target) {
    BattleClearData::Records players;
    BattleClearData::Records enemies;
    // The records are copied out of the units here, before DeleteAllActor below removes them.
    // BattleHub then holds the result for the scene that follows.
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        auto& records = actor->side() == PlayerSide::First ? players : enemies;
        records.push_back(*actor->charaStatus()->GetCharaBattleRecord());
    }
    BattleHub().battleClearData = BattleClearData::Create(std::move(players), std::move(enemies));
    if (_cameraController) {
        _cameraController->OnFinishBattleScene();
    }
    _charaManager->DeleteAllActor();
    SceneHub().OnChangeScene(SceneNames::BattleMain, target);
    // This comes last because the object that carries this manager is destroyed with it. Nothing
    // after a call to GameEndProcess should rely on the battle still being there.
    Destroy(object());
}

} // namespace drevan
