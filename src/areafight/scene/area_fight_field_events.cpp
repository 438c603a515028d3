#include "areafight/area_fight_data_info.h"
#include "areafight/area_fight_milestone.h"
#include "areafight/overlay/area_fight_panels.h"
#include "areafight/overlay/area_fight_ui.h"
#include "areafight/scene/area_fight_field.h"
#include "assets/loaders/portrait_asset_holder.h"
#include "assets/sound/sound_ids.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "data/save/save_data.h"
#include "data/save/slot_data.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle_managers.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_managers.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/home_info.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/transition_manager.h"
#include "ui/tips/tips.h"

namespace drevan {

using namespace AreaFight;

namespace {

constexpr Color kGood = Color::FromBytes(0x6B, 0xDB, 0x7B);
// The effects over the legions' marks.
constexpr std::string_view kDeathEffect = "eff_co_bt_ded01_01";
constexpr std::string_view kRecoverEffect = "eff_co_bt_hel01_01";
constexpr std::string_view kShieldEffect = "eff_co_bt_dff01_01";
/// A hit's flash plays at five times the size of its look.
constexpr float kHitEffectScale = 5;
constexpr float kLoseTipsFadeTime = 0.5f;
constexpr float kLeaveFadeTime = 0.5f;
constexpr std::string_view kSwingEffect = "eff_co_bt_syn01_01";
constexpr std::string_view kSwungEffect = "eff_co_bt_buf01_01";

} // namespace

// Productions.

void AreaFightField::PlayOpening(Done done) {
    // The close-up eases out to the whole map; then the briefing's words, with its panel.
    fieldCameraController->SetSpeed(1);
    fieldCameraController->SetCallback([this, done = std::move(done)]() mutable {
        PlaySe(int(SeId::SE_BAT_54));
        _ui->PlayTextAnimation("BAT_CONFLICT_TEXTURE_01", int(AreaFightTextAnimController::TextAnimIndex::Briefing),
                               std::move(done));
        _ui->ShowBrefingUI();
    });
    if (!fieldCameraController->IsAnimation()) {
        fieldCameraController->OnFinish(0);
    }
}

void AreaFightField::ShowChangePosition() {
    _ui->SetActiveChangePositionUI(true);
}

void AreaFightField::OnBriefing() {
    stageManager->SetMapGridEnable(true);
    stageManager->SetActiveDamageIndicator(true);
}

void AreaFightField::EndBriefing() {
    DestroyFieldFormation();
    stageManager->SetMapGridDefault();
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

// A window still naming a skill goes before the cut-in, the one that the player's finger holds too. The cut-in is the
// battle's, of the leader's portrait with its sound; without the portrait the skill goes on at once.
void AreaFightField::PlaySkillCutIn(Legion& leader, Callback<void()> done) {
    _ui->ReleaseEffectSkillName();
    const Ref<PortraitAssetHolder>& portraits = ManagerHub().charaPictureManager;
    const auto& resource = leader.AFCharaParam().resourceInfo;
    if (!portraits || !resource || !BattleManagersHub().animManager) {
        done();
        return;
    }
    const Legion* caster = &leader;
    portraits->LoadAsset(resource->portrait, Bind([this, caster, done](const std::shared_ptr<Material>& portrait) {
                             const Ref<AnimationManager>& productions = BattleManagersHub().animManager;
                             if (!portrait || !productions) {
                                 done();
                                 return;
                             }
                             if (ManagerHub().soundManager) {
                                 ManagerHub().soundManager->PlayCutinSE();
                             }
                             const CharaParamBase& param = caster->AFCharaParam();
                             productions->PlayCutinAnimation(*param.resourceInfo, param.attribute(), _ui->GetUiCamera(),
                                                             {}, done, AnimationManager::Root::AreaFight);
                         }),
                         Bind([done] { done(); }));
}

// At the end only the effects of the menus and of the outcome's own production still show. The winner's portrait is
// had first: it sweeps in above the clear production, which takes it away as it ends; without it the clear production
// plays alone.
void AreaFightField::PlayWin(Legion& lastAttacker, Done done) {
    _ui->DispBattleEffectCamera(false);
    const Ref<PortraitAssetHolder>& portraits = ManagerHub().charaPictureManager;
    const auto& resource = lastAttacker.AFCharaParam().resourceInfo;
    if (!portraits || !resource) {
        PlayGameClearAnim(nullptr, std::move(done));
        return;
    }
    const Legion* winner = &lastAttacker;
    portraits->LoadAsset(resource->portrait, Bind([this, winner, done](const std::shared_ptr<Material>& portrait) {
                             if (!portrait) {
                                 PlayGameClearAnim(nullptr, done);
                                 return;
                             }
                             const Ref<SceneObject> cutIn = _ui->PlayVictoryCutIn(*winner);
                             PlayGameClearAnim(
                                 [cutIn] {
                                     if (cutIn) {
                                         Destroy(cutIn);
                                     }
                                 },
                                 done);
                         }),
                         Bind([this, done] { PlayGameClearAnim(nullptr, done); }));
}

// The battle's clear production, edged above and below only, as the stage fills the screen's width; once it has
// gone, a tap reaches nothing of the fight.
void AreaFightField::PlayGameClearAnim(Callback<void()> callback, Done done) {
    const Ref<AreaFightUI> ui = _ui;
    Callback<void()> finished = [ui, callback, done] {
        if (callback) {
            callback();
        }
        if (ui) {
            ui->SetEnableColliderMask(true);
        }
        done();
    };
    const Ref<AnimationManager>& productions = BattleManagersHub().animManager;
    if (!productions) {
        finished();
        return;
    }
    productions->PlayGameClear(_ui->GetUiCamera(), _ui->Battle2DProduction()->rect(), std::move(finished),
                               AnimationManager::Root::AreaFight, QuestClearAnimController::EdgeAttr::TU);
}

// The battle's defeat, then its failure once nothing of the fight takes a tap; then one of the losing tips covers the
// field, and the battle goes on once it is in.
void AreaFightField::PlayLose(Done done) {
    _ui->DispBattleEffectCamera(false);
    _ui->ReleaseEffectSkillName();
    const Ref<AnimationManager>& productions = BattleManagersHub().animManager;
    if (!productions) {
        ShowLosingTip(std::move(done));
        return;
    }
    productions->PlayGameOver(Bind([this, done] {
                                  _ui->SetEnableColliderMask(true);
                                  BattleManagersHub().animManager->PlayGameFailed(
                                      {}, Bind([this, done] { ShowLosingTip(done); }),
                                      AnimationManager::Root::AreaFight);
                              }),
                              AnimationManager::Root::AreaFight);
}

void AreaFightField::ShowLosingTip(Done done) {
    NextHome().firstDispMode = QuestMode::AreaFightTop;
    HomeHub().tipsController->ResourceLoadLoseAreaFightTipsRandom([this, done](const TipsTextParam& tip) {
        _coveredByTip = true;
        TransitionManager::Instance().FadeOutTips(tip, kLoseTipsFadeTime, done);
    });
}

void AreaFightField::OnGiveUp() {
    AreaFightMilestone::Delete(SlotData::LoadSlotInfo());
}

void AreaFightField::SaveAreaFightConfig() {
    const auto& offered = _manager->possessFormations();
    if (const int index = _manager->possessFormationIndex(); index >= 0 && size_t(index) < offered.size()) {
        SaveData::Get().SetFormationId(offered[size_t(index)]);
    }
    SaveData::Get().SetAreaFightSpeed(int(_manager->CurrentGameSpeedMode()));
}

void AreaFightField::GameEnd(SceneNames::Scene target) {
    ShowTapEffects(true);
    if (_manager) {
        SaveAreaFightConfig();
        AreaFightHub().areaFightData->battleWinLose = AreaFightDataInfo::WinLose(int(_manager->battleWinLose()));
        // A loss, a give-up and every practice come back to the battle's page; a win reaches it through the result.
        if (target == SceneNames::Home || _manager->battleWinLose() == AreaFightManager::WinLose::Lose) {
            NextHome().firstDispMode = QuestMode::AreaFightTop;
        }
    }
    const auto leave = [target] { SceneHub().OnChangeScene(SceneNames::AreaFightMain, target); };
    if (_coveredByTip) {
        TransitionManager::Instance().FadeOut(0, leave);
    } else {
        // A win leaves under one of the fight's loading tips.
        TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::AreaFight, kLeaveFadeTime, leave);
    }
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
    const Legion& defender = *command.defender;
    const DamageCalculation::Result& result = *command.damageResult;
    const DamageActionType action = result.damageActionType;
    // Which of a pair of sounds a guard or a miss makes is only shown, and drawn from the decorations' stream.
    if (action == DamageActionType::Shield) {
        PlaySe(int(SeId::SE_BAT_21) + Random::Decor::Range(0, 2));
        PlayEffectOn(defender, kShieldEffect);
    } else if (action == DamageActionType::Avoid) {
        PlaySe(int(SeId::SE_BAT_23) + Random::Decor::Range(0, 2));
    } else {
        PlaySe(Global::Chara::GetNameHitTypeSe(command.hitType));
        PlayEffectOn(defender, Global::Chara::GetNameHitTypeEffect(command.hitType), kHitEffectScale,
                     result.GetHitKickTrigger());
    }
    if (action != DamageActionType::Avoid) {
        if (auto* icon = IconOf(defender)) {
            icon->Flash();
        }
    }
    ShowHit(defender, action, result.damageDisp);
    if (action == DamageActionType::Avoid) {
        return;
    }
    if (_ui) {
        _ui->OnDamage(defender, result.damageDisp);
        if (AreaFightPanelController* panel = _ui->GetSelectedPanel(defender.PlayerNo());
            panel && panel->ManagedChara() == &defender) {
            panel->OnDamage(result.damageDisp);
        }
    }
}

// The field shakes when the opponent loses a legion, not when the player does.
void AreaFightField::OnDead(Legion& legion) {
    if (!legion.IsMyPlayer()) {
        DeadMapShake();
    }
    PlayEffectOn(legion, kDeathEffect, 1, legion.IsLeader() ? 2 : 1);
    if (!legion.IsMyPlayer()) {
        SetRemainEnemy(_manager ? _manager->charaManagerRef().GetAllies(1, true).Count : 0);
    }
}

void AreaFightField::SetMapShake(const ShakeParam& shakeParam) {
    mapShake.SetShake(float(shakeParam.shakePower), shakeParam.shakeFrame, shakeParam.type);
}

void AreaFightField::DeadMapShake() {
    SetMapShake(deadShakeParam);
}

void AreaFightField::OnRecover(Legion& legion, int value) {
    // A recovery of nothing rises no number and no light.
    if (value > 0) {
        AddMark(legion, "+" + std::to_string(value), kGood, 0, 28);
        PlayEffectOn(legion, kRecoverEffect);
    }
    if (_ui) {
        _ui->OnRecover(legion, value);
        if (AreaFightPanelController* panel = _ui->GetSelectedPanel(legion.PlayerNo());
            panel && panel->ManagedChara() == &legion) {
            panel->OnRecover(value);
        }
    }
}

// Whichever side's leader it was, its skill is named for a second as it takes effect.
void AreaFightField::OnSkill(Legion& caster) {
    if (_ui) {
        _ui->CreateSkillWindow(caster, 1);
    }
}

void AreaFightField::OnSelect(Legion& legion) {
    if (_ui) {
        _ui->SelectPanel(legion);
    }
}

void AreaFightField::UpdateDamageIndicator(int64_t hp, int64_t maxHp) {
    stageManager->UpdateDamageIndicator(hp, maxHp);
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

void AreaFightField::PlaySe(int seId) {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySe(seId);
    }
}

void AreaFightField::PlayVoice(const Legion& legion, std::string_view cue) {
    const CharaParamBase& leader = legion.AFCharaParam();
    if (!ManagerHub().soundManager || !leader.resourceInfo || cue.empty()) {
        return;
    }
    SoundManager& sound = *ManagerHub().soundManager;
    const std::string& sheet = leader.resourceInfo->voiceTable;
    // The skill's call cuts off whatever the leader was saying.
    if (cue == leader.resourceInfo->skillVoiceCue) {
        sound.StopVoice(sheet, leader.charaId());
    }
    sound.PlayVoice(sheet, cue, leader.charaId());
}

void AreaFightField::PlayBgm(int bgmId) {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlayBgm(bgmId);
    }
}

void AreaFightField::PlayJingle(int jingleId) {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlayJingle(JingleInfoId(jingleId));
    }
}

} // namespace drevan
