#include "areafight/overlay/area_fight_ui.h"

#include "areafight/lobby/formation/formation_dialog.h"
#include "areafight/manager/area_fight_manager.h"
#include "areafight/overlay/area_fight_menu.h"
#include "areafight/overlay/area_fight_panels.h"
#include "areafight/overlay/briefing_ui.h"
#include "areafight/overlay/legion_colors.h"
#include "areafight/overlay/skill_button.h"
#include "areafight/rules/legion.h"
#include "assets/sound/sound_manager.h"
#include "battle/hud/status_icon.h"
#include "battle/presentation/effects/battle_effect_skill_name.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_camera.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "battle/presentation/productions/cut_in_anim_controller.h"
#include "battle/rules/battle_param.h"
#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "engine/archives/object_template.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_managers.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/ui_base.h"
#include "units/master/area_fight_master_holder.h"

namespace drevan {

using AreaFight::Legion;

SCHEMA(AreaFightUI,
       FIELDS(briefingFieldUI, dialogUI, enemydialogUI, playerInfoPanel, enemyInfoPanel, _battleUIResourceManager,
              skillButtonTemplate, dummySkillButtonTemplate, skillButtonRoot, dummySkillButtonRoot, benchRoot,
              benchUnitIcon, limitTime, remainEnemyAreaRoot, affiliationAreaRoot, battleSpeedIconRect, skillAreaRoot,
              formationAreaRoot, limitTimeRoot, attributeUIAreaRoot, changePositionRoot, colliderMask,
              changeFormationButton, battle2DProduction, messageWindowRoot, uiAnimator),
       OPTIONAL_FIELDS(benchIconWidth, benchIconInterval, battleSpeedText, effectFrontCamera, uiEffectCameraLayers),
       HANDLERS(OnClickBattleSpeed, OnClickMenu, OpenInfoMenu, CloseMenu, OnChangeFormation, OnOpenEnemyFormation,
                OnPressPopEnd, BriefToBattle));

namespace {

/// The speed mark's width per step of speed, in canvas units.
constexpr float kSpeedMarkWidth = 22;
constexpr std::string_view kBriefingEndEffect = "eff_co_ui_dig_01_01";
constexpr float kVictoryCutInRise = 100;

void PlaySe(int seId) {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySe(seId);
    }
}

} // namespace

const std::shared_ptr<StatusIconSprite>& AreaFightUI::statusIcons() const {
    return _battleUIResourceManager->statusIcons();
}

void AreaFightUI::Init(AreaFightManager& manager) {
    _manager = &manager;
    briefingFieldUI->Initialize(manager.GetMyPlayerNo(), manager.GetPlayerCount());
    playerInfoPanel->Init(statusIcons());
    enemyInfoPanel->Init(statusIcons());
    infoPanels = {enemyInfoPanel, enemyInfoPanel};
    if (const int mine = manager.GetMyPlayerNo(); mine >= 0 && size_t(mine) < infoPanels.size()) {
        infoPanels[size_t(mine)] = playerInfoPanel;
    }
    remainEnemyAreaRoot->Initialize();
    uiAnimator->Initialize(this);
    limitTime->Init();
    for (const Ref<AreaFightDialogUI>& menu : {dialogUI, enemydialogUI}) {
        menu->SetOwner(this);
        menu->Close();
    }
    colliderMask->SetActive(false);
    SetBattleSpeed(int(manager.CurrentGameSpeedMode()));
    UpdatePhaseMask(int(PhaseMaskAttr::Briefing));
    // The productions' own effects are of the system's layer, which still shows at the outcome; the callback outlives
    // the overlay, so it checks that the overlay is still there.
    AreaFightAnimControllerBase::createEffect = Bind([this](const std::string& effectId, Ref<SceneObject> over) {
        CreateUIEffectSystemFront(effectId, over ? over->rect() : nullptr, 1);
    });
}

void AreaFightUI::UpdatePhaseMask(int attr) {
    _phaseMask = attr;
    skillAreaRoot->SetActive(IsPhaseMask(attr, int(PhaseMaskAttr::SkillBtn)));
    formationAreaRoot->SetActive(IsPhaseMask(attr, int(PhaseMaskAttr::FormationBtn)));
    limitTimeRoot->SetActive(IsPhaseMask(attr, int(PhaseMaskAttr::TimeGauge)));
    affiliationAreaRoot->SetActive(IsPhaseMask(attr, int(PhaseMaskAttr::Affiliation)));
    remainEnemyAreaRoot->SetActive(IsPhaseMask(attr, int(PhaseMaskAttr::RemainEnemy)));
    attributeUIAreaRoot->SetActive(IsPhaseMask(attr, int(PhaseMaskAttr::AttributeUI)));
    changePositionRoot->SetActive(IsPhaseMask(attr, int(PhaseMaskAttr::ChangePositionUI)));
    if (dummyBenchIcon) {
        dummyBenchIcon->object().SetActive(IsPhaseMask(attr, int(PhaseMaskAttr::DummyBench)));
    }
}

void AreaFightUI::InitSkillButton(Legion* playerLeader) {
    const auto make = [](const Ref<SceneObject>& from, const Ref<SceneObject>& parent) {
        const Ref<SceneObject> made = Instantiate(from, parent);
        made->SetActive(true);
        return made->GetComponentInTree<SkillButton>();
    };
    skillButtonTemplate->SetActive(false);
    dummySkillButtonTemplate->SetActive(false);
    _skillButton = make(skillButtonTemplate, skillButtonRoot);
    _dummySkillButton = make(dummySkillButtonTemplate, dummySkillButtonRoot);
    _dummySkillButton->SetLegion(playerLeader);
    _skillButton->SetLegion(playerLeader);
    _skillButton->SetManagedUI(_manager);
    _skillButton->SetDummyRoot(dummySkillButtonRoot);
    // The button's effects are made for the standard canvas; on another shape they shrink to fit the screen.
    _skillButton->createEffect = [this](const std::string& name, Ref<UiRect> rect, float scale) {
        const Ref<UiRect> canvas = object().rect();
        const float fit = canvas ? LumoClampScreen::Clamp(*canvas, LumoClampScreen::Shrink) : 1.0f;
        return CreateUIEffectFront(name, std::move(rect), scale * fit);
    };
    _skillButton->onButtonEvent = [this](std::optional<bool> pressed) { OnOpenSkill(*_skillButton, pressed); };
    dummySkillButtonRoot->SetActive(false);
}

// The bench.

void AreaFightUI::CreateBenchCharacter(const AreaFight::ActorMask& legions) {
    benchIconList = {};
    benchUnitIcon->SetActive(false);
    legions.ForEach([this](Legion& legion) {
        const int index = legion.Index();
        if (index <= 0 || index > kBenchEntries) {
            return;
        }
        const Ref<SceneObject> made = Instantiate(benchUnitIcon, Ref<SceneObject>(&benchRoot->object()));
        made->SetActive(true);
        const Ref<AreaFightBenchIcon> icon = made->GetComponent<AreaFightBenchIcon>();
        icon->Init(
            this, index, &legion, [this](bool isUp) { PointGrid(isUp); },
            [this](int unit, float dx) { DragGrid(unit, dx); },
            [this](int unit, float dx) { return DropGrid(unit, dx); });
        const Vec2 at = GetBenchPosition(index - 1);
        icon->SetPosition(at.x, at.y);
        benchIconList[size_t(index - 1)] = icon;
    });
    const Ref<SceneObject> ghost = Instantiate(benchUnitIcon, Ref<SceneObject>(&benchRoot->object()));
    ghost->SetActive(false);
    dummyBenchIcon = ghost->GetComponent<AreaFightBenchIcon>();
    ghost->AddComponent<CanvasGroup>()->interactable = false;
    benchConverter = {0, 0, 1, 2, 3, 4};
    // Shown once the briefing's caption has gone.
    SetActiveChangePositionUI(false);
}

float AreaFightUI::BenchLeft() const {
    return (benchIconWidth - benchRoot->size().x) / 2;
}

Vec2 AreaFightUI::GetBenchPosition(int benchNo) const {
    return {BenchLeft() + float(benchNo) * benchIconInterval, 0};
}

int AreaFightUI::SlotOfUnitIndex(int unitIndex) const {
    return unitIndex >= 0 && size_t(unitIndex) < benchConverter.size() ? benchConverter[size_t(unitIndex)] : 0;
}

int AreaFightUI::UnitIndexInSlot(int slot) const {
    for (int u = 1; u <= kBenchEntries; ++u) {
        if (benchConverter[size_t(u)] == slot) {
            return u;
        }
    }
    return 0;
}

AreaFightBenchIcon* AreaFightUI::BenchIconOf(int unitIndex) const {
    const int entry = unitIndex - 1;
    return benchIconList[entry >= 0 && entry < kBenchEntries ? size_t(entry) : 0].get();
}

Vec2 AreaFightUI::GetBenchPositionFromUnitIndex(int unitIndex) const {
    return GetBenchPosition(SlotOfUnitIndex(unitIndex));
}

int AreaFightUI::GetTargetBenchNo(int slot, float dx) const {
    const float sign = dx >= 0 ? 1.0f : -1.0f;
    const int steps = int(std::floor((benchIconInterval / 2 + std::abs(dx)) / benchIconInterval));
    return std::clamp(slot + int(sign) * steps, 0, kBenchEntries - 1);
}

Vec2 AreaFightUI::GetAdjustBenchPosition(int, float moveX, float) const {
    const float left = BenchLeft();
    return {left + std::clamp(moveX - left, 0.0f, float(kBenchEntries - 1) * benchIconInterval), 0};
}

bool AreaFightUI::AllowBenchDrag() const {
    return _manager && _manager->IsBriefing();
}

bool AreaFightUI::IsPlayableBench() const {
    if (!_manager) {
        return false;
    }
    const auto state = _manager->GetState();
    return state == AreaFightManager::State::GroupSwitch || state == AreaFightManager::State::GameMain;
}

void AreaFightUI::SetActiveChangePositionUI(bool active) {
    const bool any = std::ranges::any_of(benchIconList, [](const auto& icon) { return bool(icon); });
    changePositionRoot->SetActive(active && any);
}

void AreaFightUI::PointGrid(bool isUp) {
    if (!AllowBenchDrag() || !dummyBenchIcon) {
        return;
    }
    if (isUp) {
        dummyBenchIcon->object().SetActive(false);
        SetActiveChangePositionUI(true);
    } else {
        dummyBenchIcon->object().SetActive(true);
        dummyBenchIcon->Hide();
        _ghostLegion = nullptr;
        changePositionRoot->SetActive(false);
    }
}

void AreaFightUI::DragGrid(int unitIndex, float dx) {
    if (!dummyBenchIcon) {
        return;
    }
    const int slot = SlotOfUnitIndex(unitIndex);
    const int target = GetTargetBenchNo(slot, dx);
    const int other = UnitIndexInSlot(target);
    AreaFightBenchIcon* icon = other > 0 ? BenchIconOf(other) : nullptr;
    if (icon && other > 0 && benchIconList[size_t(other - 1)]) {
        dummyBenchIcon->Copy(*icon);
        if (icon->ManagedChara() != _ghostLegion && target != slot) {
            PlaySe(int(SeId::SE_COM_01));
        }
        _ghostLegion = icon->ManagedChara();
        const Vec2 at = GetBenchPosition(slot);
        dummyBenchIcon->SetPosition(at.x, at.y);
        // Half seen at the dragged legion's own place: the legion that comes there on a drop, itself when none.
        dummyBenchIcon->SetAlpha(0.5f);
    } else {
        dummyBenchIcon->SetAlpha(0);
    }
}

bool AreaFightUI::DropGrid(int unitIndex, float dx) {
    SetActiveChangePositionUI(true);
    const int slot = SlotOfUnitIndex(unitIndex);
    const int target = GetTargetBenchNo(slot, dx);
    if (slot == target) {
        return false;
    }
    const int moved = UnitIndexInSlot(slot);
    const int other = UnitIndexInSlot(target);
    if (moved > 0 && benchIconList[size_t(moved - 1)]) {
        const Vec2 at = GetBenchPosition(target);
        benchIconList[size_t(moved - 1)]->SetPosition(at.x, at.y);
    }
    if (other > 0 && benchIconList[size_t(other - 1)]) {
        const Vec2 at = GetBenchPosition(slot);
        benchIconList[size_t(other - 1)]->SetPosition(at.x, at.y);
    }
    if (_manager) {
        _manager->OnSwapIndex(slot + 1, target + 1);
    }
    if (moved > 0 && other > 0) {
        std::swap(benchConverter[size_t(moved)], benchConverter[size_t(other)]);
    } else if (moved > 0) {
        benchConverter[size_t(moved)] = target;
    }
    if (dummyBenchIcon) {
        dummyBenchIcon->object().SetActive(false);
    }
    return true;
}

bool AreaFightUI::DrawBenchCharacter(int benchIndex) {
    if (benchIndex >= 0 && benchIndex < kBenchEntries && benchIconList[size_t(benchIndex)]) {
        benchIconList[size_t(benchIndex)]->object().SetActive(true);
    }
    return true;
}

// A swap in the briefing changes the legions' indexes, so the bench finds a legion by itself.
AreaFightBenchIcon* AreaFightUI::BenchIconShowing(const Legion& legion) const {
    if (!legion.IsMyPlayer() || legion.IsLeader()) {
        return nullptr;
    }
    for (const auto& icon : benchIconList) {
        if (icon && icon->ManagedChara() == &legion) {
            return icon.get();
        }
    }
    return nullptr;
}

void AreaFightUI::OnDamage(const Legion& defender, int damage) {
    if (AreaFightBenchIcon* icon = BenchIconShowing(defender)) {
        icon->OnDamage(damage);
    }
}

void AreaFightUI::OnRecover(const Legion& defender, int recover) {
    if (AreaFightBenchIcon* icon = BenchIconShowing(defender)) {
        icon->OnRecover(recover);
    }
}

// The briefing.

void AreaFightUI::SetUserInfo(int playerNo, const std::string& userName, const AreaFightUserData& userData) {
    briefingFieldUI->SetUserInfo(playerNo, userName, userData);
}

void AreaFightUI::SetFormation(int playerNo, const Formation& formation) {
    briefingFieldUI->SetFormation(playerNo, formation);
}

void AreaFightUI::UpdateFormationButton(int index, int count) {
    changeFormationButton->UpdateFormationName(index, std::max(count, 1));
}

void AreaFightUI::ShowBrefingUI() {
    briefingFieldUI->PlayAnimationShow();
}

void AreaFightUI::HideBrefingUI() {
    // The briefing bursts away as the fight begins.
    CreateUIEffectSystemFront(std::string(kBriefingEndEffect), briefingFieldUI->object().rect(), 0.85f);
    briefingFieldUI->PlayAnimationHide();
    uiAnimator->PlayAnimation(AreaFightUIAnimator::AnimationId::BriefingToBattle, nullptr);
}

void AreaFightUI::BriefToBattle() {
    UpdatePhaseMask(int(PhaseMaskAttr::Battle));
}

// Start is live while the briefing's panel takes touches: from its coming, under the briefing's words, until the fight
// starts. A press under the words is kept and starts the fight as soon as the briefing begins.
void AreaFightUI::OnPressPopEnd() {
    if (_isPopEnd || !_manager || !briefingFieldUI->takesInput()) {
        return;
    }
    _isPopEnd = true;
    _manager->OnPressPopEnd();
}

void AreaFightUI::OnChangeFormation() {
    if (!_manager || !_manager->IsBriefing()) {
        return;
    }
    PlaySe(int(SeId::SE_COM_05));
    std::vector<EntangledInt> ids;
    for (const int id : _manager->possessFormations()) {
        ids.emplace_back(id);
    }
    DialogManager::CreateFormationDialog()->OpenPlayerFormation(ids, _manager->possessFormationIndex(),
                                                                LeadersByPlace(_manager->GetMyPlayerNo()),
                                                                [this](int index) { ChooseFormation(index); });
}

// Only a side that has a leader shows its formation.
void AreaFightUI::OnOpenEnemyFormation() {
    const int enemy = _manager && _manager->GetMyPlayerNo() == 0 ? 1 : 0;
    if (!_manager || !_manager->IsBriefing() || !_manager->GetLeader(enemy)) {
        return;
    }
    PlaySe(int(SeId::SE_COM_05));
    DialogManager::CreateFormationDialog()->OpenEnemyFormation(EntangledInt(_manager->enemyFormationId()),
                                                               LeadersByPlace(enemy));
}

std::vector<std::shared_ptr<AreaFightLeaderParam>> AreaFightUI::LeadersByPlace(int playerNo) const {
    std::vector<std::shared_ptr<AreaFightLeaderParam>> leaders(6);
    _manager->charaManagerRef().GetAllies(playerNo).ForEach([&](const Legion& legion) {
        if (legion.Index() >= 0 && size_t(legion.Index()) < leaders.size()) {
            leaders[size_t(legion.Index())] = legion.leaderParam();
        }
    });
    return leaders;
}

void AreaFightUI::ChooseFormation(int index) {
    if (_manager && _manager->IsBriefing()) {
        _manager->ChooseFormation(index);
    }
}

std::string AreaFightUI::CurrentFormationName() const {
    const auto* formation = _manager ? _manager->GetFormation(_manager->GetMyPlayerNo()) : nullptr;
    return formation && formation->formation ? GetLocalizedString(formation->formation->name) : "";
}

// The counters.

void AreaFightUI::SetRemainEnemy(int remain) {
    remainEnemyAreaRoot->SetRemain(remain);
}

void AreaFightUI::SetLimitTime(int restFrame) {
    limitTime->SetLimitTime(restFrame);
}

void AreaFightUI::SetBattleSpeed(int speedMode) {
    _shownSpeed = speedMode;
    const int multiplier = AreaFightManager::GameSpeed[size_t(std::clamp(speedMode, 0, 2))];
    battleSpeedIconRect->SetSize({kSpeedMarkWidth * float(multiplier), battleSpeedIconRect->size().y});
    if (battleSpeedText) {
        battleSpeedText->SetText("x" + std::to_string(multiplier));
    }
}

void AreaFightUI::OnClickBattleSpeed() {
    if (!_manager) {
        return;
    }
    PlaySe(int(SeId::SE_COM_01));
    SetBattleSpeed(_manager->OnChangeGameSpeed());
}

// Panels.

void AreaFightUI::SelectPanel(Legion& legion) {
    if (AreaFightPanelController* panel = GetSelectedPanel(legion.PlayerNo())) {
        panel->SetData(&legion);
    }
}

AreaFightPanelController* AreaFightUI::GetSelectedPanel(int playerNo) const {
    return playerNo >= 0 && size_t(playerNo) < infoPanels.size() ? infoPanels[size_t(playerNo)].get() : nullptr;
}

// The menu.

void AreaFightUI::OnClickMenu() {
    OpenMenu();
}

void AreaFightUI::OpenInfoMenu(int playerNo) {
    if (!_manager || !_manager->IsOpenableMenu() || dialogUI->IsOpen() || enemydialogUI->IsOpen()) {
        return;
    }
    PlaySe(int(SeId::SE_COM_05));
    (playerNo == GetMyPlayerNo() ? dialogUI : enemydialogUI)->OpenByInfo();
}

void AreaFightUI::OpenMenu() {
    if (!_manager || !_manager->IsOpenableMenu() || dialogUI->IsOpen() || enemydialogUI->IsOpen()) {
        return;
    }
    PlaySe(int(SeId::SE_COM_05));
    dialogUI->Open(AreaFightDialogUI::DialogState::MenuTop);
}

void AreaFightUI::CloseMenu() {
    dialogUI->Close();
    enemydialogUI->Close();
}

void AreaFightUI::BackKeyClose() {
    if (!dialogUI->IsDialogEnable() && !enemydialogUI->IsDialogEnable()) {
        OpenMenu();
    }
}

void AreaFightUI::SetOpenedMenu(bool flag) {
    if (_manager) {
        _manager->OnOpenMenu(flag);
    }
    if (flag) {
        ReleaseEffectSkillName();
    }
    DispEffectCamera(!flag);
    isOpenedMenu = flag;
}

void AreaFightUI::GiveUp() {
    if (_manager && _manager->IsOpenableMenu()) {
        _manager->GiveUp();
    }
}

AreaFight::ActorMask AreaFightUI::GetAlliesForMenu() const {
    return _manager ? _manager->GetAlliesForMenu() : AreaFight::ActorMask();
}

AreaFight::ActorMask AreaFightUI::GetLegionsForMenu(bool isPlayer) const {
    if (!_manager) {
        return {};
    }
    const int mine = _manager->GetMyPlayerNo();
    return _manager->charaManagerRef().GetAllies(isPlayer ? mine : 1 - mine);
}

int AreaFightUI::GetMyPlayerNo() const {
    return _manager ? _manager->GetMyPlayerNo() : 0;
}

Ref<LumoInstance> AreaFightUI::CreateUIEffectFront(const std::string& effectName, Ref<UiRect> rect, float scale) {
    return CreateUIEffect(effectName, std::move(rect), scale, UIVFXLayer::BattleMainFrontOfUI);
}

Ref<LumoInstance> AreaFightUI::CreateUIEffectBack(const std::string& effectName, Ref<UiRect> rect, float scale) {
    return CreateUIEffect(effectName, std::move(rect), scale, UIVFXLayer::BattleMainBackOfUI);
}

Ref<LumoInstance> AreaFightUI::CreateUIEffectSystemFront(const std::string& effectName, Ref<UiRect> rect, float scale) {
    return CreateUIEffect(effectName, std::move(rect), scale, UIVFXLayer::BattleSystemFrontOfUI);
}

Ref<LumoInstance> AreaFightUI::CreateUIEffect(const std::string& effectName, Ref<UiRect> rect, float scale,
                                              UIVFXLayer layer) {
    if (!effectFrontCamera || !rect || isOpenedMenu || !EffectManager::IsExist()) {
        return nullptr;
    }
    return EffectManager::Instance().CreateEffect(effectName, effectFrontCamera, std::move(rect), layer, scale);
}

void AreaFightUI::DispEffectCamera(bool enable) {
    for (const Ref<LumoLayerBattle>& layers : uiEffectCameraLayers) {
        layers->SetDisp(enable ? LumoLayerBattle::LayerAttr::All : LumoLayerBattle::LayerAttr::None);
    }
}

void AreaFightUI::DispBattleEffectCamera(bool enable) {
    for (const Ref<LumoLayerBattle>& layers : uiEffectCameraLayers) {
        layers->SetDisp(enable ? LumoLayerBattle::LayerAttr::All : LumoLayerBattle::LayerAttr::System);
    }
}

void AreaFightUI::SetEnableColliderMask(bool enable) {
    colliderMask->SetActive(enable);
}

// Productions.

void AreaFightUI::PlayTextAnimation(const std::string& key, int animIndex, Callback<void()> finished,
                                    const Legion* about) {
    const Ref<SceneObject> made = AreaFight::PVAnimation::LoadTextAnimController()->Instantiate(battle2DProduction);
    const Ref<AreaFightTextAnimController> production = made->GetComponent<AreaFightTextAnimController>();
    production->SetParent(battle2DProduction);
    production->SetFace(about ? about->AFCharaParam().icon() : "",
                        AreaFight::Common::GetLegionColor(!about || about->IsMyPlayer()));
    production->SetAnimFinichCallBack(std::move(finished));
    production->PlayAnimation(GetLocalizedString(key), AreaFightTextAnimController::TextAnimIndex(animIndex));
}

Ref<SceneObject> AreaFightUI::PlayVictoryCutIn(const Legion& lastAttacker) {
    ReleaseEffectSkillName();
    const Ref<SceneObject> made =
        AreaFight::PVAnimation::LoadVictoryCutInAnimController()->Instantiate(battle2DProduction);
    const Ref<VictoryCutInAnimController> production = made->GetComponent<VictoryCutInAnimController>();
    production->SetParent(battle2DProduction);
    // Above the clear production's band, which stands below the middle.
    if (const Ref<UiRect> rect = made->rect()) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + Vec2(0, kVictoryCutInRise));
    }
    production->SetCharacter(*lastAttacker.AFCharaParam().resourceInfo);
    production->OnStart();
    return made;
}

// The name at the window's text root and what the skill does below it, as far below as the battle sets its own.
// A press names the skill until the finger lifts; a drag that aims takes the name away.
void AreaFightUI::OnOpenSkill(const ISkillButton& skill, std::optional<bool> pressed) {
    if (pressed.has_value()) {
        ReleaseEffectSkillName();
        if (*pressed && skill.ManagedChara()) {
            CreateSkillWindow(*skill.ManagedChara(), AreaFightMessageWindowAnimController::INFINITE_TIME);
        }
    } else if (skill.CurrentPhase() == ISkillButton::Phase::SkillDrag ||
               skill.CurrentPhase() == ISkillButton::Phase::SkillStart) {
        ReleaseEffectSkillName();
    }
}

void AreaFightUI::CreateSkillWindow(const Legion& legion, float keepTime) {
    ReleaseEffectSkillName();
    const std::shared_ptr<ObjectTemplate> window = AreaFight::PVAnimation::LoadMessageWindowAnimController();
    const auto& skill = legion.AFCharaParam().mainSkillInfo;
    const BattleParam* tuning = BattleDataHub().battleParam.get();
    if (!window || !skill || !tuning || !EffectManager::IsExist()) {
        return;
    }
    _battleEffectSkillName =
        window->Instantiate(messageWindowRoot)->GetComponent<AreaFightMessageWindowAnimController>();
    EffectManager& effects = EffectManager::Instance();
    std::vector<std::shared_ptr<BattleEffectSkillName>> texts;
    for (auto text :
         {effects.CreateSkillName(GetLocalizedString(skill->nameTag), _battleEffectSkillName->TextRoot(), 0),
          effects.CreateSkillInfo(GetLocalizedString(skill->textTag), _battleEffectSkillName->TextRoot(),
                                  float(tuning->skillInfoPositionY - tuning->skillNamePositionY))}) {
        if (text) {
            texts.push_back(std::move(text));
        }
    }
    _battleEffectSkillName->Run(legion.IsMyPlayer(), std::move(texts), keepTime);
}

void AreaFightUI::SetSkillNameKeepTime(float keepTime) {
    if (_battleEffectSkillName) {
        _battleEffectSkillName->SetDisplayTime(keepTime);
    }
}

void AreaFightUI::ReleaseEffectSkillName() {
    if (_battleEffectSkillName) {
        _battleEffectSkillName->Release();
    }
    _battleEffectSkillName = nullptr;
}

void AreaFightUI::OnFrame() {
    if (!_manager) {
        return;
    }
    // The back key goes to the topmost dialog first, as on every page: a formation dialog or a guide closes by
    // itself, and the menu stays shut behind it.
    if (Input::backPressed() && !UIBase::CheckCloseSystemDialog()) {
        BackKeyClose();
    }
    // The speed may also change from elsewhere than the button: a resumed fight keeps the last one.
    if (const int mode = int(_manager->CurrentGameSpeedMode()); mode != _shownSpeed) {
        SetBattleSpeed(mode);
    }
}

} // namespace drevan
