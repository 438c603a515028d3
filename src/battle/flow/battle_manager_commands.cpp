/*
 * Turns the requests of the side in control into attack, skill, sub action and exchange commands,
 * and also steers the target cursor, the end of the turn and the way out. The four command
 * handlers ask IsEnqueueCommand first, then look up the units for the side in _gameStatus, refuse
 * what cannot act, and hand the rest to _attackCommandManager. The acting unit comes from
 * GetExchangedChara and the target from GetChara on the other side. Skills and sub actions raise
 * isSkillTime, which shuts the gate for further commands while it stays set.
 */
#include <algorithm>

#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/ai/battle_actor_ai.h"
#include "battle/commands/attack_command.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/presentation/effects/tap_effect_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "battle/rules/game_status.h"
#include "shell/shared_objects_battle_managers.h"
#include "ui/pages/transition_manager.h"
#include "units/params/chara_param.h"

namespace drevan {

bool BattleManager::IsEnqueueCommand(bool) const {
    // The null tests on _gameStatus and _charaManager are part of the gate: the handlers
    // dereference both without a test of their own once this has answered true.
    if (IsPlayingAnimation() || CurrentState() != State::PlayerControl || !_gameStatus || !_charaManager) {
        return false;
    }
    if (isSkillTime || isBodyPartSkill || isBreakAttacking) {
        return false;
    }
    // A command needs somebody to aim at. With no living unit left on the other side the count is
    // 0 and the gate stays shut, even though the state is still PlayerControl.
    const PlayerSide other = PlayerSideUtility::ToOtherSide(_gameStatus->side);
    return _charaManager->ExtractActorsMask(other, true, {}).Count() > 0;
}

std::shared_ptr<AttackCommand> BattleManager::OnAttack(PartyPosType attackerPos, PartyPosType defenderPos,
                                                       int bodyPartIndex) {
    if (!IsEnqueueCommand(false) || IsBack(attackerPos)) {
        return nullptr;
    }
    const PlayerSide acting = _gameStatus->side;
    const Ref<BattleActor> attacker = GetExchangedChara(acting, attackerPos);
    const Ref<BattleActor> defender = GetChara(PlayerSideUtility::ToOtherSide(acting), defenderPos);
    // The two units are held to different tests here: the defender to isDead, the attacker to
    // isDeadDisp. OnSkill uses isDeadDisp for both.
    if (!attacker || !defender || defender->charaStatus()->isDead() || attacker->charaStatus()->isDeadDisp() ||
        attacker->isParalyzed() || attacker->charaStatus()->ap() <= 0) {
        return nullptr;
    }
    CharaStatus& status = *attacker->charaStatus();
    // Each attack costs one AP, taken before the command is made. A unit with 1 AP drops to 0,
    // asks for the NothingAP tutorial and still attacks; its next request ends at the ap() <= 0
    // test above.
    status.SetAp(status.ap() - 1);
    if (status.ap() < 1) {
        RequestNextTutorial(TutorialPoint::NothingAP);
    }
    return _attackCommandManager->InvokeAttackCommand(attacker, defender, bodyPartIndex,
                                                      AttackCommand::CommandType::Attack);
}

void BattleManager::OnInvokeSkill(PartyPosType attackerPos, PartyPosType defenderPos, int bodyPartIndex) {
    const Ref<BattleActor> attacker = GetExchangedChara(_gameStatus->side, attackerPos);
    // Refused without a unit: there is nothing to switch the motions of.
    if (!attacker) {
        return;
    }
    // OnSubAction puts the SubAction motions on the unit, so a normal skill has to put the Normal
    // ones back before it is played or handed to the AI.
    attacker->ReplaceSpecialAttackMotions(CharaParam::SkillCommand::Normal);
    // Under auto play the unit's AI is told to change to its skill state and no command is made
    // here. Without auto play the request goes through OnSkill and all its checks.
    if (isAutoPlay) {
        if (attacker->ai) {
            attacker->ai->OnChangeAISkillState();
        }
        return;
    }
    OnSkill(attackerPos, defenderPos, bodyPartIndex);
}

bool BattleManager::OnSkill(PartyPosType attackerPos, PartyPosType defenderPos, int bodyPartIndex) {
    if (!IsEnqueueCommand(false)) {
        return false;
    }
    const PlayerSide acting = _gameStatus->side;
    const Ref<BattleActor> attacker = GetExchangedChara(acting, attackerPos);
    // A skill is measured by SP, not AP. IsSpEnough is only a test: nothing is deducted in this
    // method.
    if (!attacker || attacker->charaStatus()->isDeadDisp() || attacker->isParalyzed() || !attacker->IsSpEnough()) {
        return false;
    }
    const Ref<BattleActor> defender = GetChara(PlayerSideUtility::ToOtherSide(acting), defenderPos);
    if (!defender || defender->charaStatus()->isDeadDisp()) {
        return false;
    }
    _attackCommandManager->InvokeExecSkill(attacker, defender, bodyPartIndex);
    // Raised once the command is handed over, so a second request is refused by IsEnqueueCommand
    // while the skill runs.
    isSkillTime = true;
    RequestNextTutorial(TutorialPoint::Skill);
    return true;
}

bool BattleManager::OnSubAction(PartyPosType attackerPos, PartyPosType defenderPos) {
    if (!IsEnqueueCommand(false)) {
        return false;
    }
    const PlayerSide acting = _gameStatus->side;
    const Ref<BattleActor> attacker = GetExchangedChara(acting, attackerPos);
    if (!attacker || !attacker->IsUseSubAction()) {
        return false;
    }
    const Ref<BattleActor> defender = GetChara(PlayerSideUtility::ToOtherSide(acting), defenderPos);
    if (!defender) {
        return false;
    }
    // The motions are switched only after both units are found, so a refused request leaves the
    // attacker's motions as they were.
    attacker->ReplaceSpecialAttackMotions(CharaParam::SkillCommand::SubAction);
    _attackCommandManager->InvokeSubAction(attacker, defender);
    isSkillTime = true;
    return true;
}

bool BattleManager::OnShift(PartyPosType replacePos, PartyPosType defenderPos, int bodyPartIndex) {
    if (!IsEnqueueCommand(false)) {
        return false;
    }
    const PlayerSide acting = _gameStatus->side;
    if (!_gameStatus->GetPlayerStatus(acting)->IsShiftCond()) {
        return false;
    }
    // A back place has no place behind it, and an empty front place nothing to exchange.
    if (!IsFront(replacePos) || !GetExchangedChara(acting, replacePos)) {
        return false;
    }
    // The unit behind the given front place is the one coming forward, so it is the one that must
    // be neither dead nor paralyzed. The state of the front unit is not a reason to refuse.
    const Ref<BattleActor> back = GetExchangedChara(acting, GetBackPosType(replacePos));
    if (!back || back->charaStatus()->isDeadDisp() || back->isParalyzed()) {
        return false;
    }
    _attackCommandManager->InvokeExchangeChara(replacePos, defenderPos, bodyPartIndex);
    // The SP marks belong to places, not to units, so after an exchange every place of the acting
    // side is checked again. The enemy variant draws marks only in PvP.
    for (PartyPosType pos : kPartyPositions) {
        const Ref<BattleActor> actor = GetExchangedChara(acting, pos);
        if (acting == PlayerSide::First) {
            CheckPlayerSpEnough(actor, pos);
        } else {
            CheckEnemySpMax(actor, pos);
        }
    }
    RequestNextTutorial(TutorialPoint::Shift);
    return true;
}

// This does not pass through IsEnqueueCommand. The only condition is that a unit stands at the
// place and is shown as dead.
bool BattleManager::OnRevive(PartyPosType posType) {
    const Ref<BattleActor> actor = GetExchangedChara(_gameStatus->side, posType);
    if (!actor || !actor->charaStatus()->isDeadDisp()) {
        return false;
    }
    actor->Revive(1.0f, 1.0f);
    // The sub die condition is taken off every unit of both sides, not just the revived one.
    for (const Ref<BattleActor>& unit : _charaManager->GetActors()) {
        BattleActorCondition::RemoveSubDie(*unit);
    }
    return true;
}

void BattleManager::OnEndTurn() {
    // The turn may change only when nothing is in motion and no command is waiting; otherwise the
    // request is dropped, not remembered.
    if (_gameStatus->side != PlayerSide::First || !_charaManager->IsAllCharaIdle() ||
        !_attackCommandManager->IsNothingCommand()) {
        return;
    }
    _stateMachine->ChangeState(State::ChangeTurn);
}

void BattleManager::ChangeTargetCursorToNext() {
    if (CurrentState() != State::PlayerControl || _gameStatus->side != PlayerSide::First || isAutoPlay ||
        !_charaManager->IsAllCharaIdle()) {
        return;
    }
    // The living body parts come first. When part 1 is aimed at and part 2 is dead, the loop
    // settles on part 3; an aim of -1, no part, starts at part 0. Once no living part is left
    // after the current one, the code below moves on to another enemy.
    if (_targetEnemyPosType == _withBodyPartsEnemyPosType) {
        const Ref<BattleActor> owner = GetChara(PlayerSide::Second, _withBodyPartsEnemyPosType);
        if (!owner) {
            return;
        }
        for (int index = _targetBodyPartIndex + 1; index < int(owner->bodyParts.size()); ++index) {
            if (!owner->IsDeadBodyParts(index)) {
                SetTargetEnemy(_withBodyPartsEnemyPosType, index);
                return;
            }
        }
    }

    std::vector<Ref<BattleActor>> living;
    for (const Ref<BattleActor>& enemy : _charaManager->ExtractActorsMask(PlayerSide::Second, true, {})) {
        living.push_back(enemy);
    }
    // The walk below steps through neighbours in this list, so it has to follow the order of the
    // places.
    std::stable_sort(living.begin(), living.end(),
                     [](const Ref<BattleActor>& a, const Ref<BattleActor>& b) { return a->posType() < b->posType(); });
    const auto aimed = std::find_if(living.begin(), living.end(), [&](const Ref<BattleActor>& enemy) {
        return enemy->posType() == _targetEnemyPosType;
    });
    // When the aimed enemy is no longer among the living there is no starting point, and the aim
    // stays where it is. With one living front enemy the walk wraps straight back to it, which
    // drops a body part aim to -1.
    if (aimed != living.end()) {
        // Walk on past back places; a wrap onto one ends the walk.
        size_t index = size_t(aimed - living.begin());
        for (size_t step = 0; step < living.size(); ++step) {
            const bool wraps = index + 1 >= living.size();
            index = wraps ? 0 : index + 1;
            const PartyPosType candidate = living[index]->posType();
            if (IsFront(candidate)) {
                SetTargetEnemy(candidate, -1);
                Sound().PlaySe(SeId::SE_COM_01);
                break;
            }
            if (wraps) {
                break;
            }
        }
    }
    // The form without arguments hands the enemy at _targetEnemyPosType to the target gauge, so it
    // has to follow the choice of the aim.
    SetTargetEnemy();
}

void BattleManager::OnClickBodyPartPanel(int index) {
    if (IsTutorial()) {
        return;
    }
    const Ref<BattleActor> owner = GetChara(PlayerSide::Second, _withBodyPartsEnemyPosType);
    if (!owner || owner->IsDeadBodyParts(index)) {
        return;
    }
    SetTargetEnemy(_withBodyPartsEnemyPosType, index);
    Sound().PlaySe(SeId::SE_COM_01);
    SetTargetEnemy();
}

void BattleManager::SetChangeAutoUseSkill(bool value) {
    isAutoUseSkill = value;
    // Every player unit's AI starts over, so that the change acts at once.
    for (const Ref<BattleActor>& actor : _charaManager->GetActors(PlayerSide::First)) {
        if (actor->ai) {
            actor->ai->OnChangeAIInitState();
        }
    }
}

int BattleManager::GetPlayerTotalAp(PlayerSide side) const {
    int total = 0;
    for (const Ref<BattleActor>& actor : _charaManager->GetActors(side)) {
        // The base place decides here, not posType(). With living front units at 2, 1 and 3 AP and
        // a back unit at 3, the total is 6.
        if (!actor->charaStatus()->isDead() && IsFront(actor->BasePosType())) {
            total += actor->charaStatus()->ap();
        }
    }
    return total;
}

void BattleManager::Reset() {
    if (BattleManagersHub().animManager) {
        BattleManagersHub().animManager->Clear();
    }
    // The teardown is handed to the fade as its callback, because GameEndProcess deletes the
    // actors and destroys this object, which must not happen under a visible field.
    TransitionManager::Instance().FadeOut(0.1f, Bind([this] {
                                              if (TapEffectManager::IsExist()) {
                                                  TapEffectManager::Instance().DispCamera(true);
                                              }
                                              GameEndProcess(SceneNames::Home);
                                          }));
}

} // namespace drevan
