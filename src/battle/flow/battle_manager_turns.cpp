/*
 * Runs the hand-over between two phases of a battle: entering the state settles the phase that is
 * ending, and updating it brings in the next one. On entry the acting side bleeds, deaths are
 * checked, end-of-turn hooks fire, the turn number and the side move on, and the PvP and raid turn
 * limits may end the battle. The update then counts frames to clear commands, show the phase
 * banner, and give the new side its shift gauge and back-row recovery before handing over to
 * PlayerControl. Both halves share _gameStatus, whose side changes midway through entry.
 */
#include <cmath>

#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/ai/battle_actor_ai.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/attack_hit.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_total_damage.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"

namespace drevan {

namespace {

constexpr int kClearCommandFrame = 30;
constexpr int kPhaseBannerFrame = 60;

} // namespace

BattleManager::State BattleManager::OnEnterChangeTurn() {
    RequestNextTutorial(TutorialPoint::ChangeTurn);
    Bleeding();
    // ChangeTurn is the answer for a battle that goes on. On AreaClear the side is changed here
    // because this return skips the ChangeSide further down; other outcomes leave the side as it
    // is.
    if (const State next = CheckDeath(); next != State::ChangeTurn) {
        if (next == State::AreaClear) {
            _gameStatus->ChangeSide();
        }
        return next;
    }
    const PlayerSide acting = _gameStatus->side;
    for (const Ref<BattleActor>& actor : _charaManager->GetActors(acting)) {
        actor->OnEndTurn();
        actor->battleActorCondition().ApplySleepBuffContents(AbilityTriggerKind::TrunEnd);
    }
    // The number rises only after the second side's phase, so a repeated phase of the first side
    // costs no turn.
    if (acting == PlayerSide::Second) {
        IncrementTurn();
        if (_battleUI) {
            _battleUI->InitTurnDamage();
            _battleUI->totalDamageController->ForceSetTurnValue(_battleUI->turnDamage());
            _battleUI->totalDamageController->OnTurnStart();
        }
    } else if (_battleUI) {
        _battleUI->totalDamageController->OnTurnEnd();
    }
    // With isContinue set the first side keeps the turn and acts again; the flag has no such
    // effect after the second side's phase.
    if (!(acting == PlayerSide::First && isContinue)) {
        _gameStatus->ChangeSide();
    }
    const GameStatus& status = *_gameStatus;
    // The limit is tested after IncrementTurn: with a PVPTurn of 10, the phase of the second side
    // that lifts turn from 9 to 10 ends the battle here, and the total HP ratios decide it.
    if (IsPvP() && status.turn >= BattleDataHub().battleParam->PVPTurn()) {
        isPvPTurnOver = true;
        // Equal ratios lose.
        return status.GetPlayerStatus(PlayerSide::First)->GetTotalHpRatio() >
                       status.GetPlayerStatus(PlayerSide::Second)->GetTotalHpRatio()
                   ? State::AllClear
                   : State::GameOver;
    }
    if (IsRaid() && status.turn >= status.stintTurn()) {
        isRaidEscape = true;
        return State::AllClear;
    }
    if (isContinue) {
        OnTriggerAll();
    }
    StandbyNextPhase(0);
    if (_battleUI) {
        _battleUI->SkillNaviUpdate(false);
    }
    // Cleared last, since the side change and the OnTriggerAll call above both read it.
    isContinue = false;
    return State::ChangeTurn;
}

BattleManager::State BattleManager::OnUpdateChangeTurn() {
    const PlayerSide side = _gameStatus->side;
    if (_stateFrame == kClearCommandFrame) {
        _attackCommandManager->ClearCommand();
    }
    if (_stateFrame == kPhaseBannerFrame) {
        if (_battleUI && BattleManagersHub().animManager) {
            if (side == PlayerSide::Second) {
                BattleManagersHub().animManager->PlayDefencePhase(
                    _battleUI->cameraUI(), _battleUI->battleUIEffectCanvas(), [] { Sound().PlaySeEnemyPhase(); });
            } else {
                BattleManagersHub().animManager->PlayAttackPhase(
                    _battleUI->cameraUI(), _battleUI->battleUIEffectCanvas(), [] { Sound().PlaySeFriendPhase(); });
            }
        }
        return State::ChangeTurn;
    }
    // Waiting starts at frame 61, one frame after the banner was requested. With no battle UI or
    // animManager there is no banner, and the phase goes on as soon as nothing is playing.
    if (_stateFrame > kPhaseBannerFrame && !IsPlayingAnimation()) {
        if (side == PlayerSide::Second) {
            for (const Ref<BattleActor>& actor : _charaManager->ExtractActorsMask(PlayerSide::Second, true, {})) {
                if (!actor->charaStatus()->isBreak()) {
                    ResurrectionAttachment(actor, true);
                }
            }
        }
        // While turn is still 0 neither side gains shift gauge.
        if (_gameStatus->turn > 0) {
            _gameStatus->GetPlayerStatus(side)->AddShiftGauge(1);
        }
        // Recovery comes first, so SaveBattleMilestone runs with the back row already restored.
        TurnRecover(side);
        SaveBattleMilestone();
        return State::PlayerControl;
    }
    return State::ChangeTurn;
}

void BattleManager::OnExitChangeTurn() {}

// Bleeding never kills: each hit leaves at least 1 HP.
void BattleManager::Bleeding() {
    const BattleParam& param = *BattleDataHub().battleParam;
    // The side has not changed yet, so this strikes the units whose phase is ending.
    for (const Ref<BattleActor>& actor : _charaManager->GetActors(_gameStatus->side)) {
        const std::vector<AttackHit> hits = actor->battleActorCondition().GetBleedingDamage();
        if (hits.empty()) {
            continue;
        }
        int64_t total = 0;
        for (const AttackHit& hit : hits) {
            // HP is read again for each hit because Damage has just lowered it. Below 2 there is
            // nothing left to take, and std::clamp needs its upper bound, hp - 1, to be no less
            // than 1.
            const int64_t hp = actor->charaStatus()->GetHp();
            if (hp < 2) {
                break;
            }
            // With 10 HP and hits of 6 and 8, the first takes 6 and the second is cut to 3,
            // leaving 1 HP and a total of 9. A hit of 0 still takes 1.
            const int64_t damage = std::clamp<int64_t>(hit.damage, 1, hp - 1);
            total += damage;
            actor->Damage(damage, -1);
            actor->DamageDisp(hit.caster, damage, -1);
        }
        // The total stays 0 for a unit that was already at 1 HP; it gets no number and no damage
        // reaction.
        if (total <= 0) {
            continue;
        }
        const EffectManager::Numbers numbers{.hpDamage = total,
                                             .bpDamage = 0,
                                             .hpDamageParam = param.damageNumberParamBleeding,
                                             .bpDamageParam = param.damageNumberParamBleeding,
                                             .isCritical = false};
        // The sum appears as one number: in the field for a front unit, otherwise over the unit's
        // HUD panel, if it has one.
        if (actor->isFront()) {
            EffectManager::Instance().CreateDamageNumber(actor->targetCursorPosition() + Vec3(0, -0.2f, 0), numbers);
        } else if (_battleUI) {
            Ref<UiRect> icon;
            if (actor->side() == PlayerSide::Second) {
                if (const Ref<EnemyPanel> panel = _battleUI->GetEnemyPanel(*actor)) {
                    icon = panel->RectWhole();
                }
            } else if (const Ref<AttackButton> button = _battleUI->GetPlayerPanel(*actor)) {
                icon = button->RectWhole();
            }
            if (icon) {
                EffectManager::Instance().CreateDamageNumber2dIcon(icon, numbers);
            }
        }
        actor->StartDamage(BattleActor::DamageType::Small);
    }
}

void BattleManager::IncrementTurn() {
    // Raised before the triggers run, because they are handed the new number.
    _gameStatus->turn += 1;
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        actor->OnTrigger(AbilityTriggerKind::TurnPassing, {_gameStatus->turn});
    }
    _statisticsData->Turn = _gameStatus->turn;
}

void BattleManager::TurnRecover(PlayerSide side) {
    const BattleParam& param = *BattleDataHub().battleParam;
    for (const Ref<BattleActor>& actor : _charaManager->GetActors(side)) {
        if (!actor->isAlive() || actor->isFront()) {
            continue;
        }
        actor->RecoverBp(param.turnRecoverBpRate, true);
        if (side == PlayerSide::Second) {
            PlayRecoveryEffectEnemyDurability(actor);
        } else {
            PlayRecoveryEffectPlayerDurability(actor);
        }
        // Fractions round up: a rate of 0.05 on 1010 maximum HP gives 50.5, so 51 is restored.
        const float amount = std::ceil(param.turnRecoverHpRate * float(actor->charaStatus()->GetHpMax()));
        actor->AddHp(int64_t(int(amount)), true, true);
        actor->AddSp(param.turnAddSp, true);
        PlayRecoveryEffectHp(actor);
    }
}

void BattleManager::OnTriggerAll() {
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        if (actor && actor->isAlive()) {
            actor->OnTriggerAll();
        }
    }
}

void BattleManager::ResurrectionAttachment(Ref<BattleActor> actor, bool animFlag) {
    if (!actor || !actor->UseAttachment || actor->attachmentBreakIndex == 0) {
        return;
    }
    actor->ResurrectionAttachment(animFlag);
    // The break index is read again after the actor's own call, so the panel gets whatever value
    // that call leaves.
    if (actor->side() == PlayerSide::Second && _battleUI) {
        if (const Ref<EnemyPanel> panel = _battleUI->GetEnemyPanel(*actor)) {
            panel->ResurrectionAttachment(actor->attachmentBreakIndex, animFlag);
        }
    }
}

} // namespace drevan
