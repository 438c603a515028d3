// The parts of the controller that waves, the end of battle, the snapshot and the tutorial build on. What they
// need now to load and run a battle is here; the rest is marked where it goes.

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_ui.h"
#include "battle/presentation/field/bg_manager.h"
#include "battle/rules/game_status.h"
#include "data/save/save_data.h"
#include "engine/core/clock.h"
#include "shell/shared_objects.h"
#include "story/quests/master/quest_param.h"
#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"
#include "units/party/party.h"

namespace drevan {

bool BattleManager::IsKillAllEnemy() const {
    for (const Ref<BattleActor>& enemy : _charaManager->GetActors(PlayerSide::Second)) {
        if (enemy && !enemy->charaStatus()->isDeadDisp()) {
            return false;
        }
    }
    return true;
}

bool BattleManager::IsWaitPlayAbility() const {
    for (const Ref<BattleActor>& player : _charaManager->GetActors(PlayerSide::First)) {
        if (player->battleActorCondition().IsWaitAbilityContent()) {
            return true;
        }
        if (_battleUI) {
            if (const Ref<AttackButton> button = _battleUI->GetPlayerPanel(*player);
                button && button->IsPlayingAbility()) {
                return true;
            }
        }
    }
    return false;
}

void BattleManager::UpdateDeadActor(Ref<BattleActor> actor, int bodyIndex, bool isBlowOffDead, bool isSkill) {
    if (!actor) {
        return;
    }
    const PlayerSide side = actor->side();
    if (bodyIndex < 0) {
        actor->isDeadShift = false;
        const Ref<BattleActor> back = GetExchangedChara(side, GetBackPosType(actor->posType()));
        if (back && !back->charaStatus()->isDeadDisp()) {
            _attackCommandManager->InvokeShiftDash(actor, isBlowOffDead, isSkill);
        } else if (side == PlayerSide::First) {
            CheckPlayerSpEnough(actor, actor->posType());
        } else {
            CheckEnemySpMax(actor, actor->posType());
            const ActorMask front = _charaManager->ExtractActorsMask(PlayerSide::Second, true, true);
            const ActorMask living = _charaManager->ExtractActorsMask(PlayerSide::Second, true, {});
            if (front.Count() == 0 && living.Count() > 0) {
                SetTargetEnemy(GetFrontPosType(living[0]->posType()), -1);
            }
        }
    }
    if (side == PlayerSide::First) {
        BattleActorCondition::RemoveAllActorAbilityes(*actor);
        return;
    }
    _attackCommandManager->ChangeTargetEnemy(actor);
    // TODO(battle-end): the boss-death shot and the drop of this unit or part are made here.
    _charaManager->deadEnemyPosTypes.push_back({actor->charaParam->posType, bodyIndex});
    if (bodyIndex == -1) {
        BattleActorCondition::RemoveAllActorAbilityes(*actor);
    }
}

void BattleManager::UpdateDropItems() {
    // TODO(battle-end): the drop objects of the field step here.
}

Routine BattleManager::LoadSessionModels(bool player, bool enemy) {
    isFinishLoadSessionModel = false;
    const BattleInfo& info = *Hub().battleInfo;
    auto resource = std::make_shared<CharaResource>();
    if (player && party[size_t(PlayerSide::First)]) {
        resource->Register(party[size_t(PlayerSide::First)]->partyMember, CharaResource::Attr::AllModel);
    }
    if (enemy && _gameStatus) {
        if (const auto enemies =
                info.CreateTargetSessionEnemyParty(_gameStatus->questParam.get(), _gameStatus->sessionIndex)) {
            resource->Register(enemies->partyMember, CharaResource::Attr::AllModel);
        }
    }
    co_await Hub().LoadChara3D(resource, false);
    // TODO(battle-end): the drop objects' animator and models load here.

    int bgId = -1;
    int skyboxId = -1;
    const QuestParam* quest = _gameStatus ? _gameStatus->questParam.get() : nullptr;
    if (quest && size_t(_gameStatus->sessionIndex) < quest->sessionInfos.size()) {
        const QuestParam::SessionInfo& session = quest->sessionInfos[size_t(_gameStatus->sessionIndex)];
        bgId = session.bgID;
        skyboxId = session.skyboxID;
        shadowAngles.x = float(session.shadowX);
        shadowAngles.y = float(session.shadowY);
        shadowColor = GetColorFromHexString(session.shadowColor);
    }
    // TODO(pvp): a PvP battle takes its look from the current match.
    BgManager& bg = *BgManager::instance();
    co_await bg.LoadSkybox(skyboxId);
    bg.UnloadSkyBoxAssetBundle();
    co_await bg.LoadBg(bgId);
    bg.UnloadBgAssetBundle();
    CreateDummyLight();
    isFinishLoadSessionModel = true;
}

void BattleManager::SaveBattleMilestone() {
    // TODO(battle-end): the snapshot of the battle is written here, at each session start and turn change.
}

bool BattleManager::RestoreBattleMilestone() {
    // TODO(battle-end): a stored snapshot of this battle is read here; until then every battle starts fresh.
    return false;
}

void BattleManager::RestoreActorsParam() {
    // TODO(battle-end): the units take their HP, SP, BP, conditions and places from the snapshot here.
}

void BattleManager::RestoreAutoPlayMode() {
    const BattleInfo& info = *Hub().battleInfo;
    isAutoUseSkill = info.autoUseSkill;
    if (info.isAuto && SaveData::Get().GetBattleAutoContinue()) {
        isAutoPlay = true;
    }
}

void BattleManager::RestoreGameSpeed() {
    gameSpeed = Hub().battleInfo->gameSpeed;
    Clock::SetScale((*this)[gameSpeed]);
}

void BattleManager::GiveUp() {
    isGiveUp = true;
    _stateMachine->ChangeState(State::GameOver);
    for (const Ref<BattleActor>& player : _charaManager->GetActors(PlayerSide::First)) {
        HpNode& hp = player->charaStatus()->hpNode;
        hp.SetRawHp(0);
        hp.SetRawHpDisp(0);
    }
}

void BattleManager::InitializeTutorial() {
    // TODO(battle-end): the tutorial battles fill `tutorialContents` with their scripts here.
}

void BattleManager::RequestNextTutorial(TutorialPoint checkPoint) {
    if (!IsTutorial() || tutorialContents.empty() || tutorialContents.front().checkPoint != checkPoint) {
        return;
    }
    playingContent = std::move(tutorialContents.front());
    tutorialContents.pop_front();
    if (playingContent->onStart) {
        const auto onStart = std::exchange(playingContent->onStart, {});
        onStart();
    }
    // TODO(battle-end): the navigator shows the content's dialog, pointer or mask.
}

// The states after a session is decided.

BattleManager::State BattleManager::OnEnterAreaClear() {
    // TODO(battle-end): the next session is loaded, and the battle goes on with `SessionStart`.
    return State::AreaClear;
}
BattleManager::State BattleManager::OnUpdateAreaClear() {
    return State::AreaClear;
}
BattleManager::State BattleManager::OnEnterAllClear() {
    // TODO(battle-end): the clear production plays, and the battle goes on to `Win`.
    return State::AllClear;
}
BattleManager::State BattleManager::OnUpdateAllClear() {
    return State::AllClear;
}
BattleManager::State BattleManager::OnEnterWin() {
    // TODO(battle-end): the result is handed over to the result scene.
    return State::Win;
}
BattleManager::State BattleManager::OnUpdateWin() {
    return State::Win;
}
BattleManager::State BattleManager::OnEnterContinue() {
    // TODO(battle-menu): the continue offer opens here.
    return State::Continue;
}
BattleManager::State BattleManager::OnUpdateContinue() {
    return State::Continue;
}
BattleManager::State BattleManager::OnEnterGameOver() {
    // TODO(battle-end): the defeat production plays, and leads to `Continue` or out of the battle.
    return State::GameOver;
}
BattleManager::State BattleManager::OnUpdateGameOver() {
    return State::GameOver;
}

} // namespace drevan
