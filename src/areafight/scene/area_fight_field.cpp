#include "areafight/scene/area_fight_field.h"

#include "areafight/area_fight_asset_data.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/area_fight_milestone.h"
#include "areafight/master/area_fight_master_holder.h"
#include "areafight/replay/area_fight_recording.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/archive/asset_bundle_names.h"
#include "assets/sound/sound_manager.h"
#include "battle/rules/battle_param.h"
#include "data/master/master_data_holder.h"
#include "data/save/save_data.h"
#include "data/save/slot_data.h"
#include "engine/archives/resources.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_scenes.h"
#include "ui/pages/transition_manager.h"
#include "units/master/master_unit_resource_info.h"

namespace drevan {

using namespace AreaFight;

SCHEMA(AreaFightFieldUnitIcon, FIELDS(_disc, _hp, _ring, _crown, _arrow, _condition, _conditionMark),
       HANDLERS(OnClick));
SCHEMA(AreaFightField,
       FIELDS(_field, _background, _iconTemplate, _bulletTemplate, _time, _remain, _speed, _caption, _skillName));
SCHEMA(AreaFightStandby);

namespace {

constexpr Color kGood = Color::FromBytes(0x6B, 0xDB, 0x7B);
constexpr Color kBad = Color::FromBytes(0xFF, 0x63, 0x63);
constexpr float kConditionSeconds = 1.2f;
constexpr float kCaptionSeconds = 1.2f;
constexpr float kFlashSeconds = 0.12f;

} // namespace

// A legion's mark.

void AreaFightFieldUnitIcon::Init(const Legion& legion, Vec2 fieldSize) {
    _legion = &legion;
    _fieldSize = fieldSize;
    _sideColor = Common::GetLegionColor(legion.IsMyPlayer());
    _disc->SetColor(_sideColor);
    _hp->SetColor(legion.IsMyPlayer() ? kGood : kBad);
    if (_arrow) {
        _arrow->SetActive(false);
    }
    if (_ring) {
        _ring->object().SetActive(false);
    }
    if (_condition) {
        _condition->SetActive(false);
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
    const HpNode& hp = _legion->Hp();
    _hp->SetAmount(hp.hpMax > 0 ? float(hp.hpDisp()) / float(hp.hpMax) : 0);
    if (_crown) {
        _crown->SetActive(_legion->IsLeader());
    }
    if (_arrow && _arrow->active()) {
        _arrow->SetLocalEuler({0, 0, float(_legion->Rotation()) * 360.0f / 65536.0f - 90});
    }
}

void AreaFightFieldUnitIcon::OnClick() {
    if (onTap) {
        onTap();
    }
}

void AreaFightFieldUnitIcon::StartGameDisp() {
    if (_arrow) {
        _arrow->SetActive(true);
    }
    Refresh();
}

void AreaFightFieldUnitIcon::OnDead() {
    object().SetActive(false);
}

void AreaFightFieldUnitIcon::OnSelect(bool selected) {
    if (_ring) {
        _ring->object().SetActive(selected);
    }
}

void AreaFightFieldUnitIcon::ShowCondition(bool raises) {
    if (!_condition || !_conditionMark) {
        return;
    }
    _condition->SetActive(true);
    _conditionMark->SetText(raises ? "▲" : "▼");
    _conditionMark->SetColor(raises ? kGood : kBad);
    _conditionTime = kConditionSeconds;
}

void AreaFightFieldUnitIcon::Flash() {
    _disc->SetColor(kWhite);
    _flashTime = kFlashSeconds;
}

void AreaFightFieldUnitIcon::Tick(float seconds) {
    if (_flashTime > 0 && (_flashTime -= seconds) <= 0) {
        _disc->SetColor(_sideColor);
    }
    if (_conditionTime > 0 && (_conditionTime -= seconds) <= 0 && _condition) {
        _condition->SetActive(false);
    }
    Refresh();
}

// The field.

void AreaFightStandby::OnBegin() {
    SceneHub().OnChangeScene(SceneNames::AreaFightStandby, SceneNames::AreaFightMain);
}

void AreaFightField::OnBegin() {
    StartRoutine(StartFight());
}

void AreaFightField::Cleanup() {
    _manager.reset();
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
    _manager = std::make_unique<AreaFightManager>(std::move(setup), this);
    for (const auto& legion : _manager->charaManagerRef().Legions()) {
        if (auto* icon = IconOf(*legion)) {
            icon->Init(*legion, _field->rect()->size());
            icon->OnSelect(_manager->selectedLegion(legion->PlayerNo()) == legion.get());
            icon->onTap = [this, target = legion.get()] { SelectByTap(*target); };
        }
    }
    SetRemainEnemy(_manager->charaManagerRef().GetAllies(1, true).Count);
    SetLimitTime(_manager->gameRestFrame());
    TransitionManager::Instance().FadeIn(0);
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

// Tap selection, in the briefing and the fight: the confirm sound and the legion's panel.
void AreaFightField::SelectByTap(Legion& legion) {
    if (!_manager || legion.IsDead() || !(_manager->IsBriefing() || _manager->IsPlayGame())) {
        return;
    }
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeOk();
    }
    _manager->SetSelectedLegion(legion);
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

Vec2 AreaFightField::ToField(Vec2 mapPosition) const {
    const Vec2 size = _field->rect()->size();
    return {mapPosition.x - size.x / 2, mapPosition.y - size.y / 2};
}

void AreaFightField::OnFixedStep() {
    if (_manager) {
        _manager->FixedUpdate();
    }
}

void AreaFightField::OnFrame() {
    if (!_manager) {
        return;
    }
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
    if (_speed) {
        _speed->SetText("x" + std::to_string(AreaFightManager::GameSpeed[size_t(_manager->CurrentGameSpeedMode())]));
    }
}

// Productions.

void AreaFightField::ShowCaption(const std::string& key, float seconds, Done done) {
    if (_caption) {
        _caption->SetKey(key);
        _caption->object().SetActive(true);
    }
    CallAfter(seconds, [this, done = std::move(done)] {
        if (_caption && _outcome.empty()) {
            _caption->object().SetActive(false);
        }
        done();
    });
}

void AreaFightField::PlayOpening(Done done) {
    ShowCaption("BAT_CONFLICT_TEXTURE_01", kCaptionSeconds, std::move(done));
}

void AreaFightField::PlayTimeOver(Done done) {
    ShowCaption("BAT_CONFLICT_TEXTURE_03", kCaptionSeconds, std::move(done));
}

void AreaFightField::PlaySkillCutIn(Legion& leader, Callback<void()> done) {
    if (_skillName) {
        const auto& skill = leader.AFCharaParam().mainSkillInfo;
        _skillName->SetKey(skill ? skill->nameTag : "");
        _skillName->SetColor(Common::GetLegionColor(leader.IsMyPlayer()));
        _skillName->object().SetActive(true);
    }
    CallAfter(0.6f, [this, done = std::move(done)] {
        if (_skillName) {
            _skillName->object().SetActive(false);
        }
        done();
    });
}

void AreaFightField::PlayWin(Legion&, Done done) {
    _outcome = "AF_RESULT_WIN";
    ShowCaption(_outcome, 2, std::move(done));
}

void AreaFightField::PlayLose(Done done) {
    _outcome = "AF_RESULT_LOSE";
    ShowCaption(_outcome, 2, std::move(done));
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
    }
    TransitionManager::Instance().FadeOut(0.5f,
                                          [target] { SceneHub().OnChangeScene(SceneNames::AreaFightMain, target); });
}

// What follows the rules.

void AreaFightField::OnHit(const AttackCommand& command) {
    if (!command.defender || !command.damageResult) {
        return;
    }
    PlaySe(Global::Chara::GetNameHitTypeSe(command.hitType));
    if (command.damageResult->damageActionType != DamageActionType::Avoid) {
        if (auto* icon = IconOf(*command.defender)) {
            icon->Flash();
        }
    }
}

void AreaFightField::OnDead(Legion& legion) {
    if (!legion.IsMyPlayer()) {
        SetRemainEnemy(_manager ? _manager->charaManagerRef().GetAllies(1, true).Count : 0);
    }
}

void AreaFightField::OnSkill(Legion&) {}

void AreaFightField::OnSelect(Legion&) {}

void AreaFightField::SetLimitTime(int restFrame) {
    if (_time) {
        const int seconds = AreaFightManager::FrameToRoundUpSecond(restFrame);
        _time->SetText(std::to_string(seconds));
    }
}

void AreaFightField::SetRemainEnemy(int remain) {
    if (_remain) {
        _remain->SetText(std::to_string(remain));
    }
}

void AreaFightField::CreateStatusEffect(Legion& legion, ConditionKind kind) {
    if (auto* icon = IconOf(legion)) {
        icon->ShowCondition(ConditionInfo::GetKindDownType(kind) != ConditionInfo::ParamActionType::Down);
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
