#include "areafight/scene/area_fight_field.h"

#include "areafight/area_fight_asset_data.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/area_fight_milestone.h"
#include "areafight/deck/area_fight_decks.h"
#include "areafight/overlay/area_fight_ui.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/data_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/render_small.h"
#include "battle/presentation/effects/tap_effect_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "data/save/save_data.h"
#include "data/save/slot_data.h"
#include "engine/core/clock.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_space.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_scenes.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/guides/description_popups.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/transition_manager.h"
#include "units/master/area_fight_master_holder.h"
#include "units/master/master_data_holder.h"
#include "units/player/player_data.h"

namespace drevan {

using namespace AreaFight;

SCHEMA(AreaFightField,
       FIELDS(_field, _stageCenter, _shakeRoot, _iconTemplate, _bulletTemplate, _markTemplate, _formationIconTemplate,
              fieldCameraController, stageManager, renderSmall, renderCamera, renderMask2D, deadShakeParam));
SCHEMA(AreaFightStandby);

// The field.

void AreaFightStandby::OnBegin() {
    SceneHub().OnChangeScene(SceneNames::AreaFightStandby, SceneNames::AreaFightMain);
}

void AreaFightField::OnBegin() {
    InitScreenEffect();
    // The close-up holds its first frame until the map is shown.
    fieldCameraController->PlayAnimation(AreaFightFieldCameraController::AnimationId::CloseUp, nullptr);
    fieldCameraController->SetSpeed(0);
    StartRoutine(StartFight());
}

// Whichever way the scene is left, the sparkle under the finger comes back.
void AreaFightField::Cleanup() {
    ShowTapEffects(true);
    _manager.reset();
    UnloadVoices();
}

// Each legion speaks with its leader's voice.
Routine AreaFightField::LoadVoices(std::array<std::shared_ptr<AreaFightPartyData>, 2> decks) {
    for (const auto& deck : decks) {
        if (deck) {
            for (auto& leader : deck->GetLeaderUnitList()) {
                if (leader) {
                    _voicedLeaders.push_back(std::move(leader));
                }
            }
        }
    }
    if (ManagerHub().soundManager) {
        co_await ManagerHub().soundManager->LoadCharacterVoiceFromCharaParams(_voicedLeaders);
    }
}

void AreaFightField::UnloadVoices() {
    if (HubExists() && ManagerHub().soundManager) {
        for (const auto& leader : _voicedLeaders) {
            ManagerHub().soundManager->DisposeCueInfo(leader->GetAllVoiceTable(), leader->charaId());
        }
    }
    _voicedLeaders.clear();
}

void AreaFightField::ShowTapEffects(bool show) {
    if (TapEffectManager::IsExist()) {
        TapEffectManager::Instance().DispCamera(show);
    }
}

Routine AreaFightField::LoadOverlay() {
    const std::string sceneName = SceneNames::GetSceneName(SceneNames::AreaFightUI);
    if (!Scenes::IsLoaded(sceneName)) {
        co_await Scenes::Load(sceneName, SceneMode::Additive);
    }
    const Ref<SceneObject> root = Scenes::FindObject("AreaFightUI");
    if (!root) {
        throw Fault("the area fight's overlay has no object named AreaFightUI");
    }
    _ui = root->GetComponent<AreaFightUI>();
}

void AreaFightField::InitRenderSmall() {
    AimRenderCamera();
    renderSmall->targetHeight = Screen::height();
    ShowUnderMask(*renderSmall, *renderMask2D, *_stageCenter);
}

void AreaFightField::AimRenderCamera() {
    if (const Canvas* canvas = Canvas::RootOf(*_field); renderCamera && canvas && Screen::size() != _aimedFor) {
        _aimedFor = Screen::size();
        AimAsOverlay(*renderCamera, canvas->distance);
    }
}

Routine AreaFightField::StartFight() {
    while (!MasterDataHub().isMasterDataLoaded) {
        co_await NextFrame();
    }
    RestoreAreaFightMilestone();
    AreaFightDataInfo& info = *AreaFightHub().areaFightData;
    if (!info.mapInfo || !info.mapBgInfo) {
        co_await AreaFightHub().LoadAreaFightStage(info.stageId);
    }
    const std::shared_ptr<MapInfo> mapInfo = info.mapInfo;
    const std::shared_ptr<MapBgInfo> mapBgInfo = info.mapBgInfo;
    if (!mapInfo || !mapBgInfo) {
        Log::Error("the area fight's stage {} could not be loaded", info.stageId);
        GameEnd(SceneNames::Home);
        co_return;
    }
    co_await stageManager->LoadMap(mapInfo, mapBgInfo);
    InitRenderSmall();
    // No sparkle under the finger while the fight is on.
    ShowTapEffects(false);
    co_await LoadOverlay();
    if (const Ref<AnimationManager>& productions = BattleManagersHub().animManager) {
        co_await productions->LoadBattleAnim();
        productions->areaFightProductionRoot = _ui->Battle2DProduction();
    }
    co_await EffectManager::Instance().LoadAllAsync(EffectManager::EffectType::AreaFight);
    if (const Ref<DescriptionPopups> guides = DescriptionPopups::Existing();
        guides && !guides->IsLoadedDescriptionDataList()) {
        co_await guides->LoadDescriptionDataList();
    }

    AreaFightSetup setup;
    setup.decks = {AreaFight::Party::CreateParty(true), AreaFight::Party::CreateParty(false)};
    co_await LoadVoices(setup.decks);
    setup.mapInfo = *mapInfo;
    setup.mapBgInfo = *mapBgInfo;
    setup.battleParam = BattleDataHub().battleParam;
    // Every fight reads the damage tuning afresh, as a battle does.
    if (const Ref<DataManager>& data = ManagerHub().dataManager) {
        data->UnloadParams();
        setup.damageParam = data->LoadDamageParam();
    }
    setup.masterData = MasterDataHub().masterDataHolder;
    setup.masterHolder = AreaFightHub().areaFightMasterHolder;
    setup.aiParam = MasterData().Part<AreaFightAssets>().AIParam();
    setup.matchType = info.matchType;
    setup.seed = info.hash;
    setup.practiceSeed = uint32_t(Clock::realTime() * 1000);
    setup.enemyFormationId = info.opponentData ? info.opponentData->formationId : 0;
    RestoreSaveData(setup);
    // The overlay must be ready before the manager first reports the formations.
    _manager = std::make_unique<AreaFightManager>(std::move(setup), this);
    renderCamera->layerMask = AreaFightManager::NormalLayerMask;
    for (const auto& legion : _manager->charaManagerRef().Legions()) {
        if (auto* icon = IconOf(*legion)) {
            icon->Init(*legion, _field->rect()->size());
            icon->OnSelect(_manager->selectedLegion(legion->PlayerNo()) == legion.get());
        }
    }
    SetUpOverlay();
    SetUpGuides();
    stageManager->InitDamageIndicator();
    // The tint shows from the briefing on, with the grid.
    stageManager->SetActiveDamageIndicator(false);
    TransitionManager::Instance().FadeIn(0);
}

void AreaFightField::SetUpOverlay() {
    AreaFightManager& manager = *_manager;
    _ui->Init(manager);
    _ui->InitSkillButton(manager.GetLeader(0));
    _ui->CreateBenchCharacter(manager.charaManagerRef().GetAllies(0));
    _ui->DispEffectCamera(true);
    const AreaFightDataInfo& info = *AreaFightHub().areaFightData;
    _ui->SetUserInfo(0, Player().userData.name, info.playerData);
    if (info.opponentData) {
        _ui->SetUserInfo(1, info.opponentData->name, info.opponentData->player);
    }
    for (int playerNo = 0; playerNo < 2; ++playerNo) {
        if (const auto* formation = manager.GetFormation(playerNo); formation && formation->formation) {
            OnFormation(playerNo, *formation->formation, false);
        }
        if (Legion* selected = manager.selectedLegion(playerNo)) {
            _ui->SelectPanel(*selected);
        }
    }
    SetRemainEnemy(manager.charaManagerRef().GetAllies(1, true).Count);
    SetLimitTime(manager.gameRestFrame());
}

void AreaFightField::SetUpGuides() {
    // A player still in the game's tutorial, or a game that holds its guides, gets none in this fight.
    const Ref<DescriptionPopups> guides = DescriptionPopups::Existing();
    if (!guides || !guides->IsPlayable()) {
        return;
    }
    for (const TransitMode mode : {transit::Ingame_AreaFightBreifing, transit::Ingame_AreaFightSkillCharge}) {
        if (guides->IsExistPlayableDescriptionData(mode)) {
            _manager->descriptionManager.descriptions.push_back(int(mode));
        }
    }
    _manager->descriptionManager.show = [this](int mode) { ShowGuide(mode); };
}

void AreaFightField::ShowGuide(int mode) {
    const Ref<DescriptionPopups> guides = DescriptionPopups::Existing();
    if (!guides) {
        _manager->OnDescriptionClosed();
        return;
    }
    // A guide that does not call back when it is done says so, or the fight would wait for it for ever. Under a
    // question or a tutorial the fight stands still all the same, as under any dialog.
    const auto resume = Bind([this] {
        if (_manager) {
            _manager->OnDescriptionClosed();
        }
    });
    guides->PlayDescriptionDisplayEvent(TransitMode(mode), resume, resume);
}

// A normal match that was interrupted starts again from its briefing, with the same opponent and the same hash, and so
// the same luck. A practice match keeps no record.
void AreaFightField::RestoreAreaFightMilestone() {
    AreaFightDataInfo& info = *AreaFightHub().areaFightData;
    if (!info.IsEnableMilestone()) {
        return;
    }
    const auto milestone = AreaFightMilestone::Load(SlotData::LoadSlotInfo());
    if (!milestone || !milestone->IsValid()) {
        return;
    }
    ApplyAreaFightDataInfo(*milestone);
}

void AreaFightField::ApplyAreaFightDataInfo(const AreaFightMilestone& milestone) {
    AreaFightDataInfo& info = *AreaFightHub().areaFightData;
    const AreaFightDataInfo& stored = *milestone.areaFightDataInfo;
    info.playerData = stored.playerData;
    info.opponentData = stored.opponentData;
    info.token = milestone.token;
    info.hash = milestone.hash;
    info.areaFightId = stored.areaFightId;
    if (info.stageId != stored.stageId) {
        info.stageId = stored.stageId;
        info.mapInfo = nullptr;
        info.mapBgInfo = nullptr;
    }
}

// The formation and the speed that the player chose last.
void AreaFightField::RestoreSaveData(AreaFightSetup& setup) {
    setup.currentFormationId = SaveData::Get().GetFormationId();
    setup.gameSpeed = SaveData::Get().GetAreaFightSpeed();
}

void AreaFightField::InitScreenEffect() {
    mapShake.SetRoot(_shakeRoot);
}

// Tap selection, in the briefing and the fight: a finger that comes down on the stage picks the first living legion
// in roster order whose icon lies under it, with the confirm sound and the legion's panel.
void AreaFightField::UpdateInputGameMain() {
    inputManager.Update();
    const Zb::DataInput& input = inputManager.inputData();
    if (!input.IsTouch || !_manager || !(_manager->IsBriefing() || _manager->IsPlayGame()) || IsFrozen()) {
        return;
    }
    const Camera* camera = renderCamera.get();
    // The field's picture covers the screen.
    const auto toField = [camera](Vec2 point) { return point / Screen::size() * camera->pixelSize(); };
    const auto onStage = [&](Vec2 point) { return RectContains(*_field, toField(point), camera); };
    const auto touches = [&](const Legion& legion, Vec2 point) {
        const auto found = _icons.find({legion.PlayerNo(), legion.OriginIndex()});
        const AreaFightFieldUnitIcon* icon = found == _icons.end() ? nullptr : found->second.get();
        return icon && icon->object().activeInHierarchy() && icon->IsTouch(camera, toField(point));
    };
    if (Legion* legion = TouchedLegion(input, _manager->charaManagerRef().Legions(), onStage, touches)) {
        if (ManagerHub().soundManager) {
            ManagerHub().soundManager->PlaySeOk();
        }
        _manager->SetSelectedLegion(*legion);
    }
}

Legion* AreaFightField::TouchedLegion(const Zb::DataInput& input, const LegionList& legions,
                                      FunctionRef<bool(Vec2 point)> onStage,
                                      FunctionRef<bool(const Legion&, Vec2 point)> touches) {
    for (int i = 0; i < input.TouchCount; ++i) {
        const Vec2 point = input.TouchPos[size_t(i)];
        if (input.TouchPhase[size_t(i)] != FingerPhase::Began || !onStage(point)) {
            continue;
        }
        for (const auto& legion : legions) {
            if (!legion->IsDead() && touches(*legion, point)) {
                return legion.get();
            }
        }
    }
    return nullptr;
}

AreaFightFieldUnitIcon* AreaFightField::IconOf(const Legion& legion) {
    const auto key = std::pair(legion.PlayerNo(), legion.OriginIndex());
    if (const auto found = _icons.find(key); found != _icons.end()) {
        return found->second.get();
    }
    if (!_iconTemplate || !_field) {
        return nullptr;
    }
    const Ref<SceneObject> made = Instantiate(_iconTemplate, _field);
    const Ref<AreaFightFieldUnitIcon> icon = made->GetComponentInTree<AreaFightFieldUnitIcon>(Include::Inactive);
    _icons[key] = icon;
    return icon.get();
}

IAFUnitIcon* AreaFightField::GetFieldUnitIcon(int playerNo, int originIndex) {
    const auto found = _icons.find({playerNo, originIndex});
    return found == _icons.end() ? nullptr : found->second.get();
}

// The menu and every dialog hold the fight, its productions' waits included: both cover the field, and a fight
// that ran on unseen could be decided while the player reads a card or answers the give-up question.
bool AreaFightField::IsFrozen() const {
    return (_ui && _ui->IsOpenedMenu()) || DialogManager::IsOpenDialog();
}

Vec2 AreaFightField::ToField(Vec2 mapPosition) const {
    const Vec2 size = _field->rect()->size();
    return {mapPosition.x - size.x / 2, mapPosition.y - size.y / 2};
}

void AreaFightField::OnFixedStep() {
    if (!_manager) {
        return;
    }
    _manager->FixedUpdate();
    const int ticks = _manager->tick() - std::exchange(_lastTick, _manager->tick());
    if (ticks > 0) {
        StepMarks(ticks);
        // The effects that the service runs, such as the skill window's texts, live in the fight's ticks.
        const bool effects = EffectManager::IsExist();
        for (int i = 0; i < ticks; ++i) {
            mapShake.Update();
            if (effects) {
                EffectManager::Instance().UpdateAll(false);
            }
        }
    }
}

void AreaFightField::OnLateFrame() {
    if (_manager && EffectManager::IsExist()) {
        EffectManager::Instance().LateUpdateAll();
    }
}

void AreaFightField::OnFrame() {
    AimRenderCamera();
    if (!_manager) {
        return;
    }
    // Read once a frame, so that no finger's first frame falls between two fixed steps.
    UpdateInputGameMain();
    std::erase_if(_statusEffects, [](AreaFightBattleUIEffect& effect) {
        if (effect.Update()) {
            return false;
        }
        effect.Delete();
        return true;
    });
    for (auto& [key, icon] : _icons) {
        if (icon) {
            icon->Tick(1.0f / 60);
        }
    }
    StepBulletEffects();
    const auto& bullets = _manager->bullets();
    while (_bulletMarks.size() < bullets.size() && _bulletTemplate) {
        _bulletMarks.push_back(Instantiate(_bulletTemplate, _field));
    }
    for (size_t i = 0; i < _bulletMarks.size(); ++i) {
        _bulletMarks[i]->SetActive(i < bullets.size());
        if (i < bullets.size()) {
            _bulletMarks[i]->rect()->SetAnchoredPosition(ToField(bullets[i].Position()));
            _bulletMarks[i]->SetLocalEuler({0, 0, bullets[i].Heading()});
        }
    }
}

} // namespace drevan
