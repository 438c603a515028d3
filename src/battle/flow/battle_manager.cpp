/*
 * Runs a battle from the loading of its scene to its clean-up. `OnAwake` creates the managers, and
 * the `Start` routine then loads data, units and the battle screen over many frames before it sets
 * the state machine going. After that the fixed step advances the units, camera, effects and
 * state, the frame step applies settings and game speed, and the late step poses the cameras and
 * refreshes the screen. The steps can run while `Start` is still waiting, so they test for
 * managers that are not there yet. The quest category in the hub's `BattleInfo` decides what
 * differs between story, PvP and raid.
 */
#include "battle/flow/battle_manager.h"
#include "battle/strategies/storategy.h"

#include "assets/icons/icon_atlas_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/ai/ai_data_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/camera/camera_motion_controller.h"
#include "battle/camera/filter_controller.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/commands/chain_count.h"
#include "battle/commands/damage_calculation.h"
#include "battle/conditions/ability_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "battle/flow/data_manager.h"
#include "battle/flow/quest_trophy_manager.h"
#include "battle/hud/battle_cutscene.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu/battle_continue_manager.h"
#include "battle/presentation/effects/battle_effect_camera.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/render_small.h"
#include "battle/presentation/effects/screen_effect.h"
#include "battle/presentation/effects/tap_effect_manager.h"
#include "battle/presentation/field/bg_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "battle/skills/skill_manager.h"
#include "data/run/tutorial_state.h"
#include "engine/archives/resources.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "shell/graphics_level.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_master_data.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

SCHEMA(BattleManager, FIELDS(charaRoot, effectRoot, meshTransform, damageNumberRoot, gaugeRoot, renderCamera),
       OPTIONAL_FIELDS(renderSmall, charaPositions, screenEffect, targetCursor3D, mainCameraPivot,
                       mainCameraSubPosition, mainCamera, battleEffectCamera, previewCamera, textFps, isEnableBg,
                       isEnableActors, isEnableUI, actorShadowType, isForceUpdateShadow, _charaManager,
                       _cameraController, handheldCamera));

BattleManager::RestoreInfo::RestoreInfo()
    : playerData(std::make_shared<BattlePlayerMilestone>()), enemyData(std::make_shared<BattlePlayerMilestone>()) {}
BattleManager::RestoreInfo::~RestoreInfo() = default;

BattleManager::BattleManager() : _statisticsData(std::make_unique<StatisticsData>()) {}
// Defined here, where `StatisticsData` is a complete type, as its `unique_ptr` needs in order to
// delete it.
BattleManager::~BattleManager() = default;

void BattleManager::OnAwake() {
    Super::OnAwake();
    _isLoadFinished = false;
    _chainCount = std::make_shared<ChainCount>(Ref<BattleManager>(this));
    _skillManager = std::make_shared<SkillManager>(Ref<BattleManager>(this));
    _abilityManager = std::make_shared<AbilityManager>(Ref<BattleManager>(this));
    // The background manager is reached through a shared instance, so each battle puts a new one
    // in place of the last and then hooks up its load callback.
    BgManager::instance() = std::make_shared<BgManager>(meshTransform);
    BgManager::instance()->OnLoad = Bind(&BattleManager::OnLoadBg);
    _attackCommandManager = std::make_shared<AttackCommandManager>(Ref<BattleManager>(this));
    storategyManager = object().AddComponent<AIPattern::StorategyManager>();
    if (renderCamera) {
        filterController = renderCamera->object().GetComponent<FilterController>();
    }
    _questTrophyManager = std::make_unique<QuestTrophyManager>();
    _playerSpMaxEeffectName.reserve(64);
    _enemySpMaxEffectName.reserve(64);
}

void BattleManager::OnBegin() {
    StartRoutine(Start());
}

Routine BattleManager::Start() {
    InitializeStates();
    EffectManager::Instance().Initialize(Ref<BattleView>(this));
    // Every battle reads the damage tuning afresh.
    if (const Ref<DataManager>& data = ManagerHub().dataManager) {
        data->UnloadParams();
        DamageCalculation::Initialize(data->LoadDamageParam());
    } else {
        DamageCalculation::Initialize(nullptr);
    }
    if (BattleManagersHub().animManager) {
        co_await BattleManagersHub().animManager->LoadBattleAnim();
    }

    // Input stays off until the game starts.
    if (const Ref<SceneObject> eventSystem = Scenes::FindObject("EventSystem")) {
        _eventSystem = eventSystem;
        _eventSystem->SetActive(false);
    }

    // The routine goes no further without the master data. `OnFixedStep` tests the same flag and
    // does nothing until it is set.
    co_await Until([] { return MasterDataHub().isMasterDataLoaded; });
    // With an empty mask the camera draws no layer, so units do not show while they are being
    // loaded.
    renderCamera->layerMask = 0;
    InitializeGameStatus();
    co_await LoadSubModules();
    // This has to follow `LoadSubModules`, which finds `_battleUI` by way of `LoadUIScene`.
    if (_battleUI && _battleUI->cutscenes()) {
        co_await _battleUI->cutscenes()->Load();
    }

    co_await IconAtlasManager::InitCharaIconCombiner();
    co_await IconAtlasManager::InitAttachmentIconCombiner();
    co_await IconAtlasManager::InitWeaponIconCombiner();
    if (IsStory()) {
        co_await IconAtlasManager::InitQuestIconCombiner();
    }
    // Trophies are set up for every battle that is neither PvP nor a raid, so area fights are
    // included as well as stories.
    if (!IsPvP() && !IsRaid()) {
        _questTrophyManager->Initialize();
    }
    // Nothing from here to the end of the routine waits, so no fixed step can update the new state
    // before the managers below are set up.
    _stateMachine->ChangeState(StartState());
    continueManager = object().AddComponent<BattleContinueManager>();
    continueManager->Initialize(_battleUI, Bind(&BattleManager::ContinueGame), Bind(&BattleManager::ExitGameOver));
    storategyManager->Initialize(Ref<BattleManager>(this));
    if (TapEffectManager::IsExist()) {
        TapEffectManager::Instance().DispCamera(false);
    }
    InitializeTutorial();
    // The fade comes last, so the battle is uncovered after the set-up above is done.
    TransitionManager::Instance().FadeIn(0);
}

Routine BattleManager::LoadSubModules() {
    EffectManager& effects = EffectManager::Instance();
    // The old effects are released before the new ones are loaded; the other way round, the
    // release would cover the new ones too.
    effects.ReleaseAllAsync();
    co_await effects.LoadAllAsync(EffectManager::EffectType::Battle);
    co_await LoadSessionModels(true, true);
    if (IsPvP()) {
        co_await LoadPvPParam();
    }
    co_await LoadAIID();
    // The AI follows the loading of its ids and comes before `CreateCharacter`, so the units are
    // made with models and AI already loaded.
    co_await LoadAI(GetAllAIIDs());
    CheckException::IsReadySingleInstance(_charaManager);
    CreateCharacter();
    co_await LoadUIScene();
    InitializeUI();
    effects.PrepareGlyphs();
    // From now on `OnFixedStep` also updates the camera controller.
    _isLoadFinished = true;
}

Routine BattleManager::LoadUIScene() {
    const std::string sceneName = SceneNames::GetSceneName(SceneNames::BattleUI);
    // A screen that is already loaded is used again. Additive loading keeps the battle's own scene
    // beside it.
    if (!Scenes::IsLoaded(sceneName)) {
        co_await Scenes::Load(sceneName, SceneMode::Additive);
    }
    const Ref<SceneObject> root = Scenes::FindObject("BattleUI");
    if (!root) {
        throw Fault("the battle screen has no object named BattleUI");
    }
    _battleUI = root->GetComponent<BattleUI>();
    _battleUI->battleManager = this;
    _battleUI->cameraController = _cameraController;
    if (_cameraController) {
        _battleUI->SetViewCameraText(_cameraController->CameraTypeString());
    }
}

void BattleManager::OnFixedStep() {
    if (!MasterDataHub().isMasterDataLoaded || !_charaManager) {
        return;
    }
    ShadowType shadowType = actorShadowType;
    // The setting is resolved into a local at each step and `actorShadowType` is left unchanged,
    // so a new graphics level takes effect on the next step.
    if (shadowType == ShadowType::GraphicsLevel) {
        shadowType = GraphicsLevel::IsProjectorShadow() ? ShadowType::Projector : ShadowType::Circle;
    }
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        if (actor) {
            actor->shadowType = shadowType;
        }
    }
    _charaManager->UpdateLogic();
    UpdateDropItems();
    if (_isLoadFinished && _cameraController) {
        _cameraController->ExplicitUpdate();
    }
    EffectManager::Instance().UpdateAll(false);
    // Both counters run down to 0 in fixed steps, not in seconds; `UpdateConcentration` turns them
    // into the progress of the camera's pull.
    if (breakFrame > 0) {
        --breakFrame;
    }
    if (roundComboFrame > 0) {
        --roundComboFrame;
    }
    if (_stateMachine && _stateMachine->started()) {
        // Counted before the update, so the state sees the current step included.
        ++_stateFrame;
        _stateMachine->UpdateState();
    }
}

void BattleManager::OnFrame() {
    Super::OnFrame();
    time += Clock::delta();
    if (_charaManager) {
        _charaManager->UpdateShadowTextureFlag(isForceUpdateShadow);
    }
    if (const auto& bg = BgManager::instance()) {
        bg->SetEnable(isEnableBg);
    }
    if (_battleUI) {
        _battleUI->object().SetActive(isEnableUI);
        if (_charaManager && _charaManager->charaUIPositionRoot) {
            _charaManager->charaUIPositionRoot->object().SetActive(isEnableUI);
        }
    }
    UpdateRenderSmall();
    if (battleEffectCamera) {
        battleEffectCamera->EnableBloom = GraphicsLevel::IsBloom();
    }
    UpdateConcentration();
    // The tuning may not be loaded yet, in which case the camera keeps the sway it has.
    if (handheldCamera && BattleDataHub().battleParam) {
        handheldCamera->swaySpeed =
            BattleDataHub().battleParam->questParam(CurrentBattle().questCategory).handheldCameraSwaySpeed;
        handheldCamera->swayAmount =
            BattleDataHub().battleParam->questParam(CurrentBattle().questCategory).handheldCameraSwayAmount;
    }
    if (isEnabledHandheldCamera) {
        // The sway fades in by 1/180 a frame: from 0 it is at half strength after 90 frames and
        // full after 180. `UpdateCamera` multiplies the sway by this ratio.
        handheldCameraRatio = std::min(handheldCameraRatio + 1.0f / 180.0f, 1.0f);
    }
    // Set again on each frame, so the speed follows a change of state without the states having to
    // ask for it.
    Clock::SetScale(CurrentGameSpeed());
}

// The window keeps the resolution the player gave it: only the battle's render target follows the graphics level.
void BattleManager::UpdateRenderSmall() {
    if (renderSmall) {
        renderSmall->targetHeight = GraphicsLevel::BattleTargetHeight();
    }
}

// The pull of the eye towards a broken unit, or towards the unit of a long combo, and the lens's colour fringe.
void BattleManager::UpdateConcentration() {
    if (!filterController) {
        return;
    }
    const BattleParam& param = *BattleDataHub().battleParam;
    const BattleParam::QuestParam& quest = param.questParam(CurrentBattle().questCategory);
    const auto headOf = [&](const BaseActor& unit) {
        // A unit without a head is viewed at its own position; the quest's height offset is added
        // in both cases.
        const Ref<SceneObject> head = unit.transformHead();
        return (head ? head->position() : unit.position) + Vec3(0, quest.zoomHeightOffset, 0);
    };
    Vec3 center{0};
    float power = 0;
    if (GraphicsLevel::IsConcentrate()) {
        // A break takes precedence over a combo when both are running.
        if (breakFrame > 0 && breakChara) {
            // The counter falls, so `t` rises towards 1: with a length of 40 frames and 30 left,
            // `t` is 1 - 30/40 = 0.25.
            const float t = 1 - float(breakFrame) / float(quest.breakConcentrateFrame);
            power = quest.breakConcentrateCurve.Evaluate(t) * quest.breakConcentratePower;
            center = headOf(*breakChara);
        } else if (roundComboFrame > 0 && roundComboChara) {
            // The length of the combo sets the strength: 5 hits out of a maximum of 10 give 0.5,
            // halfway between the lowest and highest power. Longer combos stay at the highest.
            const float count = Clamp01(roundComboCount / float(quest.roundComboCountMax));
            const float t = 1 - float(roundComboFrame) / float(quest.roundComboConcentrateFrame);
            power = Mix(quest.roundComboConcentratePowerMin, quest.roundComboConcentratePowerMax, count) *
                    quest.roundComboConcentrateCurve.Evaluate(t);
            center = headOf(*roundComboChara);
        }
    }
    // Also called with zero power, which ends the pull of an earlier frame once neither counter is
    // running.
    filterController->SetConcentrate(center, power);
    const bool fringe = GraphicsLevel::IsChromaticAberration();
    filterController->SetChromaticAberration(fringe ? param.chromaticAberrationColorGap : 0,
                                             fringe ? param.chromaticAberrationRadiusDark : 0);
}

void BattleManager::OnLateFrame() {
    // The cameras are posed first, so the late updates of effects and screen work with this
    // frame's view.
    UpdateCamera();
    EffectManager::Instance().LateUpdateAll();
    UpdateBattleUI();
}

// The pivot takes the camera controller's pose and the render camera its field of view; the main camera sways
// under the pivot by the hand-held ratio.
void BattleManager::UpdateCamera() {
    // While the controller's updates are switched off, the pivot and both cameras keep the pose
    // they have.
    if (!_cameraController || !_cameraController->isUpdateStateEnable()) {
        return;
    }
    if (mainCameraPivot) {
        mainCameraPivot->SetLocalPosition(_cameraController->position());
        mainCameraPivot->SetLocalRotation(_cameraController->rotation());
    }
    if (renderCamera) {
        renderCamera->fieldOfView = _cameraController->fieldOfView();
    }
    if (mainCamera && handheldCamera && mainCameraPivot) {
        // The pivot already has this frame's rotation, so the sway is worked out from the new
        // angles.
        const Vec3 sway = handheldCamera->UpdateAngles(ToEuler(mainCameraPivot->rotation()), Clock::delta(),
                                                       _cameraController->TakeNewCut());
        mainCamera->SetLocalEuler(sway * handheldCameraRatio);
    }
}

void BattleManager::Cleanup() {
    // The hub may already be gone when the battle is cleaned up, so that is tested before its
    // managers are touched.
    if (HubExists() && BattleManagersHub().aiDataManager) {
        BattleManagersHub().aiDataManager->UnloadAIID();
        BattleManagersHub().aiDataManager->UnloadAIDataAll();
    }
    // The clock's scale is global and would otherwise carry double speed into the next scene.
    ResetGameSpeed();
    if (const auto& bg = BgManager::instance()) {
        bg->UnloadAll();
    }
    // This follows the unloading above, so that what the AI data and backgrounds have let go of
    // can be released as well.
    Resources::ReleaseUnused();
    Super::Cleanup();
}

BattleManager::State BattleManager::CurrentState() const {
    // `None` until the machine has started, so the state can be asked for during loading.
    return _stateMachine && _stateMachine->started() ? _stateMachine->CurrentState() : State::None;
}

Ref<SceneObject> BattleManager::ProductionRoot() const {
    return _battleUI ? Ref<SceneObject>(&_battleUI->Get2DProductionRoot()->object()) : nullptr;
}

BattleView::Roots BattleManager::effectRoots() const {
    // Damage numbers and status displays share one root. The roots that belong to the battle
    // screen stay empty until it is loaded.
    Roots roots{.damageNumbers = damageNumberRoot, .statusDisplays = damageNumberRoot};
    if (_battleUI) {
        roots.skillNames = &_battleUI->battleUIEffectCanvas()->object();
        roots.productions = ProductionRoot();
        roots.cameraUI = _battleUI->cameraUI();
    }
    return roots;
}

bool BattleManager::IsPvP() const {
    // The pointer is tested first because `CurrentBattle` dereferences it.
    return BattleHub().battleInfo && CurrentBattle().IsPvP();
}
bool BattleManager::IsRaid() const {
    return BattleHub().battleInfo && CurrentBattle().IsRaid();
}
bool BattleManager::IsStory() const {
    return BattleHub().battleInfo && CurrentBattle().IsStory();
}

bool BattleManager::IsBattleMode(BattleMode mode) const {
    switch (mode) {
    case BattleMode::Quest: return !IsPvP() && !IsRaid();
    case BattleMode::PvP: return IsPvP();
    case BattleMode::Raid: return IsRaid();
    }
    return false;
}

bool BattleManager::IsTutorial() const {
    return IsTutorialUser();
}

bool BattleManager::IsPlayingAnimation() const {
    return BattleManagersHub().animManager && BattleManagersHub().animManager->IsPlayingAnimation();
}

int BattleManager::GetSessionTurn() const {
    // The turn on which the wave began counts as 1: if it began on turn 5 and the game is on turn
    // 7, this gives 7 - 5 + 1 = 3.
    return _gameStatus->gameTurn() - CurrentBattle().GetSessionStartTurn(_gameStatus->sessionIndex) + 1;
}

void BattleManager::EnqueueDyingSkill(std::shared_ptr<DyingSkillCommand> info) {
    dyingSkillQueue.push_back(std::move(info));
}

void BattleManager::UpdateMenuConfigInfo() {
    if (_battleUI) {
        _battleUI->UpdateTotalDamageDispSetting();
        _battleUI->UpdateSkillNaviDispSetting();
    }
}

int BattleManager::GetNormalLayerMask() const {
    // Starts from the fixed layers and adds those of each visible unit and its weapon, so hidden
    // units add nothing. Switching off `isEnableActors` leaves all of them out.
    int mask = int(LayerBattle::NormalLayerMask);
    if (isEnableActors && _charaManager) {
        for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
            if (actor && actor->isGameVisible()) {
                mask |= actor->layerMask() | actor->weaponLayerMask();
            }
        }
    }
    return mask;
}

// Game speed. Productions, skills and results always run at normal speed.

bool BattleManager::IsGameSpeedChange() const {
    // The screen may not be loaded yet: then nothing is playable.
    if (!_battleUI || !_battleUI->IsPlayable()) {
        return false;
    }
    const State state = CurrentState();
    return state == State::SessionStart || state == State::PlayerControl || state == State::ChangeTurn;
}

float BattleManager::CurrentGameSpeed() const {
    return (*this)[IsGameSpeedChange() ? gameSpeed : GameSpeedMode::Speedx1];
}

void BattleManager::OnChangeGameSpeed() {
    // This changes the mode alone; the clock follows on the next `OnFrame`. `ChangeGameSpeed` sets
    // the clock at once.
    gameSpeed = gameSpeed == GameSpeedMode::Speedx1 ? GameSpeedMode::Speedx2 : GameSpeedMode::Speedx1;
}

void BattleManager::ChangeGameSpeed(GameSpeedMode newMode) {
    if (newMode != gameSpeed) {
        gameSpeed = newMode;
        Clock::SetScale(CurrentGameSpeed());
    }
}

void BattleManager::ResetGameSpeed() {
    gameSpeed = GameSpeedMode::Speedx1;
    Clock::SetScale(1.0f);
}

void BattleManager::UpdateGameSpeed(bool force) {
    // Forcing applies the chosen speed even in a state that runs at normal speed, but it lasts
    // only until the next `OnFrame` sets the scale again.
    Clock::SetScale(force ? (*this)[gameSpeed] : CurrentGameSpeed());
}

} // namespace drevan
