#include "battle/flow/battle_manager.h"

#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "battle/presentation/effects/battle_effect_camera.h"
#include "battle/presentation/effects/render_small.h"
#include "battle/presentation/effects/screen_effect.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "shell/shared_objects.h"
#include "story/quests/trophies/quest_trophy_manager.h"
#include "title/tutorial/tutorial_manager.h"

namespace drevan {

SCHEMA(BattleManager,
       OPTIONAL_FIELDS(renderSmall, charaPositions, charaRoot, effectRoot, meshTransform, damageNumberRoot, gaugeRoot,
                       screenEffect, targetCursor3D, mainCameraPivot, mainCameraSubPosition, mainCamera,
                       battleEffectCamera, renderCamera, previewCamera, textFps, isEnableBg, isEnableActors, isEnableUI,
                       actorShadowType, isForceUpdateShadow));

BattleManager::RestoreInfo::RestoreInfo()
    : playerData(std::make_shared<BattlePlayerMilestone>()), enemyData(std::make_shared<BattlePlayerMilestone>()) {}
BattleManager::RestoreInfo::~RestoreInfo() = default;

BattleManager::BattleManager() : _statisticsData(std::make_unique<StatisticsData>()) {}
BattleManager::~BattleManager() = default;

BattleManager::State BattleManager::CurrentState() const {
    return _stateMachine && _stateMachine->started() ? _stateMachine->CurrentState() : State::None;
}

bool BattleManager::IsPvP() const {
    return Hub().battleInfo && Hub().battleInfo->IsPvP();
}
bool BattleManager::IsRaid() const {
    return Hub().battleInfo && Hub().battleInfo->IsRaid();
}
bool BattleManager::IsStory() const {
    return Hub().battleInfo && Hub().battleInfo->IsStory();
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
    return Hub().tutorialManager && Hub().tutorialManager->isTutorialUser();
}

int BattleManager::GetSessionTurn() const {
    return _gameStatus->gameTurn() - Hub().battleInfo->GetSessionStartTurn(_gameStatus->sessionIndex) + 1;
}

void BattleManager::EnqueueDyingSkill(std::shared_ptr<DyingSkillCommand> info) {
    dyingSkillQueue.push_back(std::move(info));
}

// Game speed. Productions, skills and results always run at normal speed.

float BattleManager::CurrentGameSpeed() const {
    return (*this)[IsGameSpeedChange() ? gameSpeed : GameSpeedMode::Speedx1];
}

void BattleManager::OnChangeGameSpeed() {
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
    Clock::SetScale(force ? (*this)[gameSpeed] : CurrentGameSpeed());
}

bool BattleManager::IsGameSpeedChange() const {
    const State state = CurrentState();
    return state == State::SessionStart || state == State::PlayerControl || state == State::ChangeTurn;
}

void BattleManager::OnAwake() {
    Super::OnAwake();
}

void BattleManager::OnBegin() {}

void BattleManager::OnFixedStep() {}

void BattleManager::OnFrame() {
    Super::OnFrame();
}

void BattleManager::OnLateFrame() {}

void BattleManager::Cleanup() {
    Super::Cleanup();
}

} // namespace drevan
