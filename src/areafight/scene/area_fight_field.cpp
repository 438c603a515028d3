#include "areafight/scene/area_fight_field.h"

#include "areafight/area_fight_asset_data.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/area_fight_milestone.h"
#include "areafight/map/map_grid.h"
#include "areafight/master/area_fight_master_holder.h"
#include "areafight/overlay/area_fight_panels.h"
#include "areafight/overlay/area_fight_ui.h"
#include "areafight/replay/area_fight_recording.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/archive/asset_bundle_names.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/damage_number.h"
#include "battle/presentation/productions/effect_productions.h"
#include "battle/presentation/productions/status_disp.h"
#include "battle/rules/battle_param.h"
#include "data/master/master_data_holder.h"
#include "data/save/save_data.h"
#include "data/save/slot_data.h"
#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/effects/lumo_instance.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "home/home_info.h"
#include "home/home_modes.h"
#include "lists/icons/icon_atlas_manager.h"
#include "shell/graphics_level.h"
#include "shell/player/player_data.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_guides.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_scenes.h"
#include "title/guides/description_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/transition_manager.h"
#include "units/master/master_unit_resource_info.h"

namespace drevan {

using namespace AreaFight;

SCHEMA(AreaFightFieldUnitIcon,
       FIELDS(hpGauge, _face, _frame, _ring, _attackRange, _crown, _arrow, _arrowImage, _supporters));
SCHEMA(AreaFightDamageIndicator, FIELDS(m_Indicator));
SCHEMA(AreaFightFieldCameraController, FIELDS(m_CameraAnimator), HANDLERS(OnFinish));
SCHEMA(AreaFightFieldFormationIcon, FIELDS(baseIcon, abilityMark));
SCHEMA(AreaFightField, FIELDS(_field, _shakeRoot, _background, _iconTemplate, _bulletTemplate, _markTemplate,
                              _formationIconTemplate, _camera, _indicator, _mapGrid));
SCHEMA(AreaFightStandby);

namespace {

constexpr Color kGood = Color::FromBytes(0x6B, 0xDB, 0x7B);
constexpr Color kBad = Color::FromBytes(0xFF, 0x63, 0x63);
constexpr Color kAccent = Color::FromBytes(0xFF, 0xB5, 0x3D);
constexpr Color kDim = Color::FromBytes(0x9A, 0xA7, 0xC2);
constexpr float kFlashSeconds = 0.12f;
constexpr int kMarkTicks = 60;
/// A death shakes the field this much, dying away.
constexpr float kDeathShake = 10;
constexpr int kDeathShakeFrames = 24;
// The effects over the legions' marks.
constexpr std::string_view kDeathEffect = "eff_co_bt_ded01_01";
constexpr std::string_view kRecoverEffect = "eff_co_bt_hel01_01";
constexpr std::string_view kBuffEffect = "eff_co_bt_buf01_01";
constexpr std::string_view kDebuffEffect = "eff_co_bt_dff01_01";
constexpr std::string_view kSwingEffect = "eff_co_bt_syn01_01";
constexpr std::string_view kSwungEffect = "eff_co_bt_buf01_01";
constexpr const char* kStatusDisplay = "effects/pieces/status_display";

} // namespace

namespace AreaFight {

// The arrow.

float DirArrow::ToDegrees(int hexRotate) {
    return std::floor(float(hexRotate & 0xFFFF) * 360.0f / 65535.0f);
}

void DirArrow::SetRotation(int hexRotate) {
    _degrees = ToDegrees(hexRotate);
    if (m_ArrowRoot) {
        m_ArrowRoot->SetLocalEuler({0, 0, _degrees});
    }
}

// The shortest way round, a tenth of it.
void DirArrow::UpdateRotation(int hexRotate) {
    const float target = ToDegrees(hexRotate);
    const float turn = std::remainder(target - _degrees, 360.0f);
    _degrees = std::fmod(_degrees + turn * RATE_ROT_SMOOTH + 360.0f, 360.0f);
    if (m_ArrowRoot) {
        m_ArrowRoot->SetLocalEuler({0, 0, _degrees});
    }
}

void DirArrow::SetEnable(bool on) {
    if (m_ArrowRoot) {
        m_ArrowRoot->SetActive(on);
    }
}

// The shake.

void MapShake::SetRoot(Ref<SceneObject> root) {
    m_BaseRoot = std::move(root);
    m_BasePosition = m_BaseRoot ? m_BaseRoot->localPosition() : Vec3(0);
}

void MapShake::SetShake(float x, float y, int frames, Process process) {
    m_ShakeX = x;
    m_ShakeY = y;
    m_Process = process;
    frame = 0;
    lifeFrame = frames;
    ResetPosition();
    m_PlayStatus = PlayStatus::Playing;
}

void MapShake::ResetPosition() {
    if (m_BaseRoot) {
        m_BaseRoot->SetLocalPosition(m_BasePosition);
    }
}

bool MapShake::Update() {
    if (m_PlayStatus == PlayStatus::Stop) {
        return false;
    }
    ++frame;
    if (lifeFrame >= 0 && frame >= lifeFrame) {
        ResetPosition();
        m_PlayStatus = PlayStatus::Stop;
        return false;
    }
    const float r = lifeFrame > 0 ? float(frame) / float(lifeFrame) : 0;
    float x = m_ShakeX;
    float y = m_ShakeY;
    if (m_Process == Process::Forte) {
        x = Lerp(0, m_ShakeX, r);
        y = Lerp(0, m_ShakeY, r);
    } else if (m_Process == Process::Decr) {
        x = Lerp(m_ShakeX, 0, r);
        y = Lerp(m_ShakeY, 0, r);
    }
    // Shown only: the game's own random source, never the fight's.
    if (m_BaseRoot) {
        m_BaseRoot->SetLocalPosition(m_BasePosition +
                                     Vec3(Random::Decor::Range(0.0f, x), Random::Decor::Range(0.0f, y), 0));
    }
    return true;
}

// A production that lives while it plays.

AreaFightBattleUIEffect::AreaFightBattleUIEffect(Ref<BattleEffectProductionBase> effect) : _effect(std::move(effect)) {
    if (_effect) {
        _effect->object().SetActive(false);
        _effect->object().SetActive(true);
    }
}

bool AreaFightBattleUIEffect::Update() {
    ++frame;
    return _effect && _effect->IsPlaying();
}

void AreaFightBattleUIEffect::Delete() {
    if (_effect) {
        Destroy(Ref<SceneObject>(&_effect->object()));
    }
}

} // namespace AreaFight

// The edge tint.

Color AreaFightDamageIndicator::GetColor(float hpRatio) {
    // The palette's red and teal at the strength of a tint.
    static const std::array<std::pair<float, Color>, 2> colors = {{
        {0.3f, Color::FromBytes(0xFF, 0x63, 0x63, 100)},
        {1.0f, Color::FromBytes(0x35, 0xD0, 0xC5, 100)},
    }};
    for (const auto& [key, color] : colors) {
        if (key >= hpRatio) {
            return color;
        }
    }
    return colors.front().second;
}

void AreaFightDamageIndicator::InitIndicator() {
    m_Color = GetColor(1.0f);
    m_Indicator->SetColor(m_Color);
}

void AreaFightDamageIndicator::SetActiveDamageIndicator(bool isActive) {
    m_Indicator->SetEnabled(isActive);
}

void AreaFightDamageIndicator::OnLateFrame() {
    const Color now = m_Indicator->color();
    m_Indicator->SetColor({Mix(now.r, m_Color.r, 0.1f), Mix(now.g, m_Color.g, 0.1f), Mix(now.b, m_Color.b, 0.1f),
                           Mix(now.a, m_Color.a, 0.1f)});
}

// The camera.

void AreaFightFieldCameraController::PlayAnimation(AnimationId animIndex, Callback<void()> callback) {
    m_AnimationCallback = std::move(callback);
    if (!m_CameraAnimator->initialized()) {
        m_CameraAnimator->Rebind();
    }
    m_CameraAnimator->SetInt(INDEX_ANIMKEY, int(animIndex));
}

void AreaFightFieldCameraController::OnFinish(int nextAnimationId) {
    if (nextAnimationId != 0) {
        m_CameraAnimator->SetInt(INDEX_ANIMKEY, nextAnimationId);
        return;
    }
    // The end of the chain is seen one frame later.
    CallAfter(0.0f, [this] { OnCallback(); });
}

void AreaFightFieldCameraController::OnCallback() {
    m_CameraAnimator->SetInt(INDEX_ANIMKEY, 0);
    if (auto callback = std::exchange(m_AnimationCallback, nullptr)) {
        callback();
    }
}

bool AreaFightFieldCameraController::IsAnimation() {
    return m_CameraAnimator->GetInt(INDEX_ANIMKEY) != 0;
}

void AreaFightFieldCameraController::SetSpeed(float speed) {
    m_CameraAnimator->speed = speed;
}

// A legion's mark.

void AreaFightFieldUnitIcon::Init(const Legion& legion, Vec2 fieldSize) {
    _legion = &legion;
    _fieldSize = fieldSize;
    const Color side = Common::GetLegionColor(legion.IsMyPlayer());
    _frame->SetColor(side);
    _arrowImage->SetColor(side);
    IconAtlasManager::SetFaceTexture(_face, legion.AFCharaParam().icon());
    hpGauge.SetDisp(legion.Hp().ratioDisp(), true);
    _dirArrow.Bind(_arrow);
    _dirArrow.SetEnable(false);
    _ring->object().SetActive(false);
    _attackRange->object().SetActive(false);
    const auto& supporters = legion.Supporters();
    for (size_t i = 0; i < _supporters.size(); ++i) {
        _supporters[i]->object().SetActive(false);
        if (i < supporters.size() && supporters[i]) {
            IconAtlasManager::SetFaceTexture(_supporters[i], supporters[i]->icon());
        }
    }
    Refresh();
}

void AreaFightFieldUnitIcon::Refresh() {
    if (!_legion) {
        return;
    }
    const Vec2 p = _legion->ToDispPosition();
    // Row 0, the player's side, is at the bottom.
    object().rect()->SetAnchoredPosition({p.x - _fieldSize.x / 2, p.y - _fieldSize.y / 2});
    _crown->SetActive(_legion->IsLeader());
}

Vec3 AreaFightFieldUnitIcon::GetEffectPosition(const Camera* camera) const {
    const Vec3 middle = object().position();
    return ScreenToWorld(object(), WorldToScreen(camera, middle), camera).value_or(middle);
}

bool AreaFightFieldUnitIcon::IsTouch(const Camera* camera, Vec2 screenPoint) const {
    return RectContains(object(), screenPoint, camera);
}

void AreaFightFieldUnitIcon::StartGameDisp() {
    _dirArrow.SetRotation(_legion ? _legion->Rotation() : 0);
    _dirArrow.SetEnable(true);
    Refresh();
}

void AreaFightFieldUnitIcon::OnDamage(int) {
    hpGauge.SetDisp(_legion->Hp().ratioDisp(), false);
}

void AreaFightFieldUnitIcon::OnRecover(int) {
    hpGauge.SetDisp(_legion->Hp().ratioDisp(), true);
}

void AreaFightFieldUnitIcon::OnDead() {
    object().SetActive(false);
}

void AreaFightFieldUnitIcon::OnSelect(bool selected) {
    _ring->object().SetActive(selected);
    _attackRange->object().SetActive(selected);
}

void AreaFightFieldUnitIcon::Flash() {
    _face->SetColor(kBad);
    _flashTime = kFlashSeconds;
}

bool AreaFightFieldUnitIcon::IsExistSupporter() const {
    return _legion && std::ranges::any_of(_legion->Supporters(), [](const auto& s) { return s != nullptr; });
}

bool AreaFightFieldUnitIcon::StartSupportersSwings() {
    if (!IsExistSupporter()) {
        return false;
    }
    _swingTime = 0;
    UpdateSupportersSwings();
    return true;
}

// Each supporter starts 150 units out, on one side or the other, and spirals half a turn into its leader.
bool AreaFightFieldUnitIcon::UpdateSupportersSwings() {
    if (_swingTime < 0) {
        return false;
    }
    _swingTime = std::min(TIME_SWING, _swingTime + Clock::kFixedStep);
    const float t = _swingTime / TIME_SWING;
    const float e = t * t * t;
    const auto& supporters = _legion->Supporters();
    int shown = 0;
    for (size_t i = 0; i < _supporters.size(); ++i) {
        const bool has = i < supporters.size() && supporters[i];
        _supporters[i]->object().SetActive(has && t < 1);
        if (!has) {
            continue;
        }
        const float start = float(std::numbers::pi) + float(shown) * float(std::numbers::pi);
        const float angle = Mix(start, start + float(std::numbers::pi), e);
        const float distance = Mix(float(DISTANCE_SWING), 0, e);
        _supporters[i]->object().rect()->SetAnchoredPosition({std::cos(angle) * distance, std::sin(angle) * distance});
        ++shown;
    }
    if (t >= 1) {
        _swingTime = -1;
        _justSwung = true;
        return false;
    }
    return true;
}

void AreaFightFieldUnitIcon::Tick(float seconds) {
    if (_flashTime > 0 && (_flashTime -= seconds) <= 0) {
        _face->SetColor(kWhite);
    }
    Refresh();
    if (_legion) {
        if (_arrow->active()) {
            _dirArrow.UpdateRotation(_legion->Rotation());
        }
        hpGauge.UpdateDisp();
        if (_attackRange->object().active()) {
            const float size = 2.0f * float(_legion->GetAttackRange());
            _attackRange->object().rect()->SetSize({size, size});
        }
    }
}

// A formation's place.

void AreaFightFieldFormationIcon::Init(const Formation::PlaceInfo& place, Vec2 fieldSize) {
    _formationInfo = place;
    const Vec2 p = Global::Map::ToPosition(place.ToIntPosition());
    object().rect()->SetAnchoredPosition({p.x - fieldSize.x / 2, p.y - fieldSize.y / 2});
    object().rect()->SetSize({74, 74});
    abilityMark->SetActive(place.IsAddAbility());
}

// The field.

void AreaFightStandby::OnBegin() {
    SceneHub().OnChangeScene(SceneNames::AreaFightStandby, SceneNames::AreaFightMain);
}

void AreaFightField::OnBegin() {
    _shake.SetRoot(_shakeRoot);
    // The close-up holds its first frame until the map is shown.
    _camera->PlayAnimation(AreaFightFieldCameraController::AnimationId::CloseUp, nullptr);
    _camera->SetSpeed(0);
    StartRoutine(StartFight());
}

void AreaFightField::Cleanup() {
    _manager.reset();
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
    co_await AssetBundleLoadManager::LoadAreaFightMapBg(
        std::string(AssetBundleNames::AFMapBgABNPrefix) + mapBgInfo->GetTextureName(), mapBgInfo->GetTextureName(),
        [this](std::shared_ptr<Texture> texture) {
            if (_background) {
                _background->SetTexture(std::move(texture));
            }
        });
    co_await LoadMapGrid(ToLower(mapBgInfo->GetGridName()));
    co_await LoadOverlay();
    co_await EffectManager::Instance().LoadAllAsync(EffectManager::EffectType::AreaFight);
    if (const Ref<DescriptionManager>& guides = GuideHub().descriptionManager;
        guides && !guides->IsLoadedDescriptionDataList()) {
        co_await guides->LoadDescriptionDataList();
    }

    AreaFightSetup setup;
    setup.decks = {AreaFight::Party::CreateParty(true), AreaFight::Party::CreateParty(false)};
    setup.mapInfo = *mapInfo;
    setup.mapBgInfo = *mapBgInfo;
    setup.battleParam = BattleDataHub().battleParam;
    setup.damageParam = Resources::Load<DamageCalcParam>("Param/DamageCalcParam");
    setup.masterHolder = AreaFightHub().areaFightMasterHolder;
    setup.aiParam = MasterData().AreaFightAssets().AIParam();
    setup.matchType = info.matchType;
    setup.seed = info.hash;
    setup.practiceSeed = uint32_t(Clock::realTime() * 1000);
    setup.currentFormationId = SaveData::Get().GetFormationId();
    setup.enemyFormationId = info.opponentData ? info.opponentData->formationId : 0;
    setup.gameSpeed = SaveData::Get().GetAreaFightSpeed();
    // The overlay must be ready before the manager first reports the formations.
    _manager = std::make_unique<AreaFightManager>(std::move(setup), this);
    for (const auto& legion : _manager->charaManagerRef().Legions()) {
        if (auto* icon = IconOf(*legion)) {
            icon->Init(*legion, _field->rect()->size());
            icon->OnSelect(_manager->selectedLegion(legion->PlayerNo()) == legion.get());
        }
    }
    SetUpOverlay();
    SetUpGuides();
    _indicator->InitIndicator();
    // The tint shows from the briefing on, with the grid.
    _indicator->SetActiveDamageIndicator(false);
    TransitionManager::Instance().FadeIn(0);
}

Routine AreaFightField::LoadMapGrid(std::string gridName) {
    if (!_mapGrid) {
        co_return;
    }
    _mapGrid->SetEnable(false);
    if (!GraphicsLevel::IsMapGridEffect()) {
        _mapGrid->SetDefaultGridShader();
        co_return;
    }
    co_await AssetBundleLoadManager::LoadAreaFightMapGrid(
        std::string(AssetBundleNames::AFMapGridABNPrefix) + gridName, gridName,
        [this](std::shared_ptr<Material> material) { _mapGrid->SetGridShader(std::move(material)); });
}

void AreaFightField::SetUpOverlay() {
    AreaFightManager& manager = *_manager;
    _ui->Init(manager);
    _ui->InitSkillButton(manager.GetLeader(0));
    _ui->CreateBenchCharacter(manager.charaManagerRef().GetAllies(0));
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
    const Ref<DescriptionManager>& guides = GuideHub().descriptionManager;
    if (!guides) {
        return;
    }
    for (const TransitMode mode : {transit::Ingame_AreaFightBreifing, transit::Ingame_AreaFightSkillCharge}) {
        if (guides->IsExistPlayableDescriptionData(mode)) {
            _manager->descriptions.push_back(int(mode));
        }
    }
    _manager->onDescription = [this](int mode) { ShowGuide(mode); };
}

void AreaFightField::ShowGuide(int mode) {
    const Ref<DescriptionManager>& guides = GuideHub().descriptionManager;
    // A guide that cannot show now would never call back, and the fight would wait for ever.
    if (!guides || !guides->IsPlayable()) {
        _manager->OnDescriptionClosed();
        return;
    }
    guides->PlayDescriptionDisplayEvent(TransitMode(mode), [this] {
        if (_manager) {
            _manager->OnDescriptionClosed();
        }
    });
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
    const AreaFightDataInfo& stored = *milestone->areaFightDataInfo;
    info.playerData = stored.playerData;
    info.opponentData = stored.opponentData;
    info.token = milestone->token;
    info.hash = milestone->hash;
    info.areaFightId = stored.areaFightId;
    if (info.stageId != stored.stageId) {
        info.stageId = stored.stageId;
        info.mapInfo = nullptr;
        info.mapBgInfo = nullptr;
    }
}

// Tap selection, in the briefing and the fight: a finger that comes down on the stage picks the first living legion
// in roster order whose icon lies under it, with the confirm sound and the legion's panel.
void AreaFightField::UpdateInputGameMain() {
    _gesture.Update();
    const Zb::DataInput& input = _gesture.inputData();
    if (!input.IsTouch || !_manager || !(_manager->IsBriefing() || _manager->IsPlayGame()) || IsFrozen() ||
        DialogManager::IsOpenDialog()) {
        return;
    }
    const Camera* renderCamera = UiCameraOf(*_field);
    for (int i = 0; i < input.TouchCount; ++i) {
        if (input.TouchPhase[size_t(i)] != FingerPhase::Began) {
            continue;
        }
        const Vec2 point = input.TouchPos[size_t(i)];
        if (!RectContains(*_field, point, renderCamera)) {
            continue;
        }
        for (const auto& legion : _manager->charaManagerRef().Legions()) {
            const auto found = _icons.find({legion->PlayerNo(), legion->OriginIndex()});
            const AreaFightFieldUnitIcon* icon =
                legion->IsDead() || found == _icons.end() ? nullptr : found->second.get();
            if (icon && icon->object().activeInHierarchy() && icon->IsTouch(renderCamera, point)) {
                if (ManagerHub().soundManager) {
                    ManagerHub().soundManager->PlaySeOk();
                }
                _manager->SetSelectedLegion(*legion);
                return;
            }
        }
        return;
    }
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

bool AreaFightField::IsFrozen() const {
    return _ui && _ui->IsOpenedMenu();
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
        for (int i = 0; i < ticks; ++i) {
            _shake.Update();
        }
    }
}

void AreaFightField::OnFrame() {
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
    const auto& bullets = _manager->bullets();
    while (_bulletMarks.size() < bullets.size() && _bulletTemplate) {
        _bulletMarks.push_back(Instantiate(_bulletTemplate, _field));
    }
    for (size_t i = 0; i < _bulletMarks.size(); ++i) {
        _bulletMarks[i]->SetActive(i < bullets.size());
        if (i < bullets.size()) {
            _bulletMarks[i]->rect()->SetAnchoredPosition(ToField(bullets[i].Position()));
        }
    }
}

// Numbers and marks over the legions, which live their ticks of game time.

void AreaFightField::AddMark(const Legion& over, const std::string& text, Color color, float lift, int fontSize) {
    const Ref<SceneObject> made = Instantiate(_markTemplate, _field);
    made->SetActive(true);
    const Ref<Text> label = made->GetComponent<Text>();
    label->SetText(text);
    label->SetColor(color);
    label->SetFontSize(fontSize);
    const Vec2 base = ToField(over.ToDispPosition()) + Vec2(0, lift);
    made->rect()->SetAnchoredPosition(base);
    _marks.push_back({made, base, 40, 0, nullptr});
}

void AreaFightField::ShowHit(const Legion& defender, DamageActionType action, int damage) {
    auto* icon = IconOf(defender);
    const Ref<UiRect> rect = icon ? icon->object().rect() : nullptr;
    const bool pieces = rect && EffectManager::IsExist();
    const auto track = [this](Ref<SceneObject> object, float rise, Callback<void(float)> fade) {
        _marks.push_back({object, object->rect()->anchoredPosition(), rise, 0, std::move(fade)});
    };
    if (action == DamageActionType::Avoid || action == DamageActionType::Shield) {
        const bool avoid = action == DamageActionType::Avoid;
        Ref<Effect2DProduction> mark;
        if (pieces) {
            mark = avoid ? Ref<Effect2DProduction>(EffectManager::Instance().CreateAvoid(rect))
                         : Ref<Effect2DProduction>(EffectManager::Instance().CreateGuard(rect));
        }
        if (mark) {
            track(Ref<SceneObject>(&mark->object()), 0, [mark](float alpha) { mark->SetAlpha(alpha); });
        } else {
            AddMark(defender, GetLocalizedString(avoid ? "AF_MARK_AVOID" : "AF_MARK_GUARD"), avoid ? kDim : kAccent, 50,
                    26);
        }
        if (avoid) {
            return;
        }
    }
    if (damage <= 0) {
        return;
    }
    const bool critical = action == DamageActionType::Critical;
    const BattleParam* tuning = BattleDataHub().battleParam.get();
    Ref<DamageNumberPack> number;
    if (pieces && tuning) {
        number = EffectManager::Instance().CreateDamageNumber(
            rect, damage, critical ? tuning->damageNumberParamCritical : tuning->damageNumberParamNormal);
    }
    if (number) {
        track(Ref<SceneObject>(&number->object()), 10, [number](float alpha) { number->SetAlpha(alpha); });
    } else {
        AddMark(defender, std::to_string(damage), critical ? kAccent : kWhite, 0, critical ? 40 : 32);
    }
}

void AreaFightField::StepMarks(int ticks) {
    std::erase_if(_marks, [ticks](FloatingMark& mark) {
        mark.frame += ticks;
        if (!mark.object || mark.frame >= kMarkTicks) {
            if (mark.object) {
                Destroy(mark.object);
            }
            return true;
        }
        const float r = float(mark.frame) / float(kMarkTicks);
        mark.object->rect()->SetAnchoredPosition(mark.base + Vec2(0, mark.rise * r));
        const float alpha = std::clamp(1 - r * r * r, 0.0f, 1.0f);
        if (mark.fade) {
            mark.fade(alpha);
        } else if (const Ref<Text> label = mark.object->GetComponent<Text>()) {
            Color color = label->color();
            color.a = alpha;
            label->SetColor(color);
        }
        return false;
    });
}

// Productions.

void AreaFightField::PlayOpening(Done done) {
    // The close-up eases out to the whole map; then the briefing's words.
    _camera->SetSpeed(1);
    _camera->SetCallback([this, done = std::move(done)]() mutable {
        _ui->PlayTextAnimation("BAT_CONFLICT_TEXTURE_01", int(AreaFightTextAnimController::TextAnimIndex::Briefing),
                               std::move(done));
    });
    if (!_camera->IsAnimation()) {
        _camera->OnFinish(0);
    }
}

void AreaFightField::OnBriefing() {
    if (_mapGrid) {
        _mapGrid->SetEnable(true);
    }
    _indicator->SetActiveDamageIndicator(true);
    _ui->ShowBrefingUI();
}

void AreaFightField::EndBriefing() {
    DestroyFieldFormation();
    if (_mapGrid) {
        _mapGrid->SetDefaultGridShader();
    }
}

void AreaFightField::HideBriefing() {
    _ui->HideBrefingUI();
}

bool AreaFightField::StartSupportersSwings() {
    bool any = false;
    for (auto& [key, icon] : _icons) {
        if (icon && icon->StartSupportersSwings()) {
            PlayEffectOn(*icon->ManagedChara(), kSwingEffect);
            any = true;
        }
    }
    return any;
}

// A swing that has just ended gets its buff's flash.
bool AreaFightField::UpdateSupportersSwings() {
    bool moving = false;
    for (auto& [key, icon] : _icons) {
        if (!icon || !icon->IsExistSupporter()) {
            continue;
        }
        if (icon->UpdateSupportersSwings()) {
            moving = true;
        } else if (icon->swung()) {
            PlayEffectOn(*icon->ManagedChara(), kSwungEffect);
        }
    }
    return moving;
}

void AreaFightField::OnGameMain() {
    for (int playerNo = 0; playerNo < 2; ++playerNo) {
        if (Legion* selected = _manager->selectedLegion(playerNo)) {
            _ui->SelectPanel(*selected);
        }
    }
}

void AreaFightField::PlayTimeOver(Done done) {
    _ui->PlayTextAnimation("BAT_CONFLICT_TEXTURE_03", int(AreaFightTextAnimController::TextAnimIndex::TimeOver),
                           std::move(done));
}

void AreaFightField::PlaySkillCutIn(Legion& leader, Callback<void()> done) {
    _ui->PlaySkillCutIn(leader, std::move(done));
}

void AreaFightField::PlayWin(Legion& lastAttacker, Done done) {
    _outcome = "AF_RESULT_WIN";
    _ui->PlayVictory(lastAttacker, std::move(done));
}

void AreaFightField::PlayLose(Done done) {
    _outcome = "AF_RESULT_LOSE";
    _ui->PlayDefeat(std::move(done));
}

void AreaFightField::OnGiveUp() {
    AreaFightMilestone::Delete(SlotData::LoadSlotInfo());
}

void AreaFightField::GameEnd(SceneNames::Scene target) {
    if (_manager) {
        const auto& offered = _manager->possessFormations();
        if (const int index = _manager->possessFormationIndex(); index >= 0 && size_t(index) < offered.size()) {
            SaveData::Get().SetFormationId(offered[size_t(index)]);
        }
        SaveData::Get().SetAreaFightSpeed(int(_manager->CurrentGameSpeedMode()));
        AreaFightHub().areaFightData->battleWinLose = AreaFightDataInfo::WinLose(int(_manager->battleWinLose()));
        // A loss, a give-up and every practice come back to the battle's page; a win reaches it through the result.
        if (target == SceneNames::Home || _manager->battleWinLose() == AreaFightManager::WinLose::Lose) {
            NextHome().firstDispMode = QuestMode::AreaFightTop;
        }
    }
    TransitionManager::Instance().FadeOut(0.5f,
                                          [target] { SceneHub().OnChangeScene(SceneNames::AreaFightMain, target); });
}

// What follows the rules.

void AreaFightField::OnFormation(int playerNo, const Formation& formation, bool) {
    if (!_ui || !_manager) {
        return;
    }
    _ui->SetFormation(playerNo, formation);
    if (playerNo == _manager->GetMyPlayerNo()) {
        _ui->UpdateFormationButton(_manager->possessFormationIndex(), int(_manager->possessFormations().size()));
        if (const auto* shown = _manager->GetFormation(playerNo);
            shown && _manager->GetState() <= AreaFightManager::State::GroupSwitch) {
            InitFieldFormations(shown->places);
        }
    }
}

void AreaFightField::InitFieldFormations(const Formation::Places& places) {
    DestroyFieldFormation();
    for (const Formation::PlaceInfo& place : places) {
        const Ref<SceneObject> made = Instantiate(_formationIconTemplate, _field);
        // Over the stage's picture and its grid, beneath the legions.
        made->SetSiblingIndex(2);
        const Ref<AreaFightFieldFormationIcon> icon = made->GetComponent<AreaFightFieldFormationIcon>();
        icon->Init(place, _field->rect()->size());
        _formationIcons.push_back(icon);
    }
}

void AreaFightField::DestroyFieldFormation() {
    for (const Ref<AreaFightFieldFormationIcon>& icon : _formationIcons) {
        if (icon) {
            Destroy(Ref<SceneObject>(&icon->object()));
        }
    }
    _formationIcons.clear();
}

void AreaFightField::OnHit(const AttackCommand& command) {
    if (!command.defender || !command.damageResult) {
        return;
    }
    PlaySe(Global::Chara::GetNameHitTypeSe(command.hitType));
    const Legion& defender = *command.defender;
    const DamageActionType action = command.damageResult->damageActionType;
    if (action != DamageActionType::Avoid) {
        if (auto* icon = IconOf(defender)) {
            icon->Flash();
        }
    }
    ShowHit(defender, action, command.damageResult->damageDisp);
    if (action == DamageActionType::Avoid) {
        return;
    }
    if (_ui) {
        _ui->OnDamage(defender, command.damageResult->damageDisp);
        if (AreaFightPanelController* panel = _ui->GetSelectedPanel(defender.PlayerNo());
            panel && panel->ManagedChara() == &defender) {
            panel->OnDamage(command.damageResult->damageDisp);
        }
    }
}

void AreaFightField::OnDead(Legion& legion) {
    _shake.SetShake(kDeathShake, kDeathShake, kDeathShakeFrames, MapShake::Process::Decr);
    PlayEffectOn(legion, kDeathEffect, 1, legion.IsMyPlayer() ? 2 : 1);
    if (!legion.IsMyPlayer()) {
        SetRemainEnemy(_manager ? _manager->charaManagerRef().GetAllies(1, true).Count : 0);
    }
}

void AreaFightField::OnRecover(Legion& legion, int value) {
    AddMark(legion, "+" + std::to_string(value), kGood, 0, 28);
    PlayEffectOn(legion, kRecoverEffect);
    if (_ui) {
        _ui->OnRecover(legion, value);
        if (AreaFightPanelController* panel = _ui->GetSelectedPanel(legion.PlayerNo());
            panel && panel->ManagedChara() == &legion) {
            panel->OnRecover(value);
        }
    }
}

void AreaFightField::OnSkill(Legion& caster) {
    if (_ui && !caster.IsMyPlayer()) {
        _ui->ShowSkillName(caster, 1);
    }
}

void AreaFightField::OnSelect(Legion& legion) {
    if (_ui) {
        _ui->SelectPanel(legion);
    }
}

void AreaFightField::UpdateDamageIndicator(int64_t hp, int64_t maxHp) {
    if (_indicator && maxHp > 0) {
        _indicator->UpdateIndicator(float(double(hp) / double(maxHp)));
    }
}

void AreaFightField::SetLimitTime(int restFrame) {
    if (_ui) {
        _ui->SetLimitTime(restFrame);
    }
}

void AreaFightField::SetRemainEnemy(int remain) {
    if (_ui) {
        _ui->SetRemainEnemy(remain);
    }
}

void AreaFightField::CreateStatusEffect(Legion& legion, ConditionKind kind) {
    const bool raises = ConditionInfo::GetKindDownType(kind) != ConditionInfo::ParamActionType::Down;
    auto* icon = IconOf(legion);
    // The condition's own icon rises over the legion, or sinks for one that lowers.
    if (const auto display = Resources::Load<ObjectTemplate>(kStatusDisplay); display && icon) {
        const Ref<SceneObject> made = display->Instantiate(_field);
        // The piece stands by its parent's lower left corner; the marks by its middle.
        made->rect()->SetAnchoredPosition(icon->object().rect()->anchoredPosition() + _field->rect()->size() / 2.0f +
                                          Vec2(0, 40));
        const Ref<StatusDisp> status = made->GetComponent<StatusDisp>();
        AreaFightBattleUIEffect effect(status);
        status->Set(kind);
        _statusEffects.push_back(effect);
    }
    PlayEffectOn(legion, raises ? kBuffEffect : kDebuffEffect);
}

void AreaFightField::CreateFieldEffect(Legion& legion, std::string_view name, float) {
    PlayEffectOn(legion, name);
}

void AreaFightField::PlayEffectOn(const Legion& legion, std::string_view name, float scale, int trigger) {
    auto* icon = _ui ? IconOf(legion) : nullptr;
    if (!icon || !icon->object().activeInHierarchy()) {
        return;
    }
    if (const Ref<LumoInstance> effect = _ui->CreateUIEffectFront(std::string(name), icon->object().rect(), scale);
        effect && trigger > 0) {
        effect->KickTrigger(trigger);
    }
}

void AreaFightField::PlaySe(int seId) {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySe(seId);
    }
}

void AreaFightField::PlayBgm(int bgmId) {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlayBgm(bgmId);
    }
}

} // namespace drevan
