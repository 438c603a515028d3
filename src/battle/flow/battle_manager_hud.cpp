/*
 * Carries the state of the battle to the HUD and keeps the damage totals. UpdateBattleUI pulls the
 * current values at each call, while the other methods are told of single events such as a
 * recovery, a hit or a full SP gauge. Recoveries of HP, SP and durability only raise a flag for a
 * panel slot or for the boss; FlushPendingEffects later shows each raised flag and lowers it. AP
 * effects are shown at once during PlayerControl and use the same flags otherwise. AddTotalDamage
 * feeds the units, the battle and the statistics.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/commands/chain_count.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_total_damage.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/enemy_panel.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "shell/shared_objects_battle_data.h"
#include "units/params/chara_param.h"

namespace drevan {

namespace {

int SlotOf(PartyPosType posType) {
    // Positions count from 1 and slots from 0: position 1 is slot 0. A position of 0 becomes -1,
    // which IsSlot turns away.
    return int(posType) - 1;
}

bool IsSlot(int slot) {
    // Six is also the length of the passes FlushPendingEffects makes over the flags, so the two
    // must change together.
    return slot >= 0 && slot < 6;
}

} // namespace

void BattleManager::UpdateBattleUI() {
    // Until loading is finished nothing is touched. The helpers called below rely on this test and
    // use _battleUI without one of their own.
    if (!_isLoadFinished || !_battleUI) {
        return;
    }
    BattleUI& ui = *_battleUI;
    const BattleParam& param = *BattleDataHub().battleParam;
    const State state = CurrentState();
    // The same two conditions guard OnEndTurn, so the end turn button is enabled only when a press
    // would be accepted.
    const bool calm = _charaManager->IsAllCharaIdle() && _attackCommandManager->IsNothingCommand();
    UpdateAttackButtons();
    SetSkillGauge();
    if (IsTutorial()) {
        ui.SetTutorialInfo();
    } else {
        ui.SetAutoPlay(isAutoPlay);
        ui.SetAutoUseSkill(isAutoUseSkill);
        ui.SetBattleSpeed(gameSpeed);
        ui.SetEnableEndTurn(calm && state == State::PlayerControl && _gameStatus->side == PlayerSide::First &&
                            !isAutoPlay);
    }

    float progress = 0;
    const int progressStart = param.autoTurnEndProgressStartFrame();
    // The bar stays empty for the first part of the delay. With a start of 60, a length of 30 and
    // a delay of 75 it shows 15 / 30 = 0.5. The test on the length also keeps the division away
    // from zero.
    if (state == State::PlayerControl && autoTurnEndDelayFrame > progressStart && param.autoTurnEndProgressFrame > 0) {
        progress = float(autoTurnEndDelayFrame - progressStart) / float(param.autoTurnEndProgressFrame);
    }
    ui.SetEndTurnProgess(progress);
    ui.SetCombo(_chainCount->chainCountDisp);

    // The target cursors show the aim only while the player may act on it.
    const ActorMask livingFrontEnemies = _charaManager->ExtractActorsMask(PlayerSide::Second, true, true);
    // The 3D cursor and the body part cursor share this condition: no player skill running, the
    // player's turn, and a living enemy in the front row. An aim at the SubLeader place shows
    // neither.
    const bool mayShow = state != State::PlayerSkill && _targetEnemyPosType != PartyPosType::SubLeader &&
                         _gameStatus->side == PlayerSide::First && livingFrontEnemies.Count() > 0;
    const Ref<BattleActor> target = GetChara(PlayerSide::Second, _targetEnemyPosType);
    const bool partVisible = mayShow && isEnableUI && _targetBodyPartIndex >= 0;
    // Stays zero when there is no part to point at. The position is still handed over below,
    // together with the flag that hides the cursor.
    Vec3 partPosition{0};
    if (targetCursor3D) {
        targetCursor3D->SetActive(mayShow && isEnableUI);
        if (mayShow && target) {
            const Vec3 at = target->position;
            targetCursor3D->SetPosition(Vec3(at.x, param.targetCursorHeight, at.z));
            // The angle grows by 1 with each call, so the cursor's turning follows the rate of
            // updates and not the clock.
            targetCursor3D->SetLocalEuler(targetCursor3D->localEuler() + Vec3(0, 1, 0));
        }
    }
    if (mayShow && target && _targetBodyPartIndex >= 0) {
        partPosition = target->targetBodyPartPosition(_targetBodyPartIndex);
    }
    ui.SetBodyPartCursorPosition(partVisible, GetCanvasPosition(partPosition));
    ui.RotateBodyPartCursor(Vec3(0, 0, 1));

    ui.UpdateEnemyPanels();
    for (const Ref<BattleActor>& actor : _charaManager->GetActors()) {
        if (actor && actor->charaUIPosition) {
            // The height is given in hundredths of a world unit. A height of 160 puts the panel
            // 1.6 + 0.1 = 1.7 above the unit's position.
            const Vec3 head = actor->position + Vec3(0, actor->charaParam->height() / 100.0f + 0.1f, 0);
            const Vec3 canvas = GetCanvasPosition(head);
            actor->charaUIPosition->SetAnchoredPosition(Vec2(canvas.x, canvas.y));
        }
    }
    ui.SetBreakScreenProduction(false);
    ui.totalDamageController->UpdateStatus();
}

void BattleManager::UpdateAttackButtons() {
    _battleUI->UpdatePlayerPanels();
}

void BattleManager::SetSkillGauge() {
    _battleUI->SetSkillGauge(_gameStatus->GetPlayerStatus(PlayerSide::First)->shiftGauge());
}

void BattleManager::SetTargetEnemy() {
    // During a session start the gauge is left as it is.
    if (CurrentState() == State::SessionStart || !_battleUI) {
        return;
    }
    _battleUI->SetTargetEnemyGauge(GetChara(PlayerSide::Second, _targetEnemyPosType));
}

int BattleManager::GetNeedSp(PartyPosType postype, PlayerSide side) const {
    const Ref<BattleActor> actor = GetExchangedChara(side, postype);
    // The SP a skill needs is the unit's full gauge. An empty place needs 0.
    return actor ? actor->charaStatus()->spMax() : 0;
}

void BattleManager::CheckPlayerSpEnough(Ref<BattleActor> actor, PartyPosType posType) {
    // A unit of the other side is ignored, so the caller may pass whatever stands at a place.
    if (!actor || actor->side() != PlayerSide::First || !_battleUI) {
        return;
    }
    // The slot comes from the place passed in, not from the unit's own posType(), so the mark goes
    // where the caller says the unit now stands.
    const int slot = SlotOf(posType);
    if (!IsSlot(slot)) {
        return;
    }
    const bool ready = actor->IsSpEnough() && !actor->charaStatus()->isDeadDisp();
    if (ready) {
        // A mark made from the other row's template is made again.
        _playerSpMaxEeffectName = BattleUI::GetEffectNameSkillMax(posType);
        // A scene object made from a template carries the template's name with "(Clone)" added, so
        // the suffix is needed to compare with the name of the mark on screen.
        _playerSpMaxEeffectName += "(Clone)";
        const std::string present = _battleUI->GetEffectObjNameSkillMax(slot);
        // An empty name means the slot has no mark yet, so there is nothing to release.
        if (!present.empty() && present != _playerSpMaxEeffectName) {
            _battleUI->ReleaseEffectSkillMax(slot);
        }
        _battleUI->CreateEffectSkillMax(slot);
    } else {
        // A unit that has spent its SP or is shown as dead loses its mark, so this has to be
        // called after either change.
        _battleUI->ReleaseEffectSkillMax(slot);
    }
    _battleUI->SkillNaviUpdate(false);
}

void BattleManager::CheckEnemySpMax(Ref<BattleActor> actor, PartyPosType posType) {
    // Marks on the enemy's side exist only in PvP and not for a boss; in a quest the call ends
    // here.
    if (!actor || actor->side() != PlayerSide::Second || actor->charaParam->isBoss() || !_battleUI || !IsPvP()) {
        return;
    }
    const int slot = SlotOf(posType);
    if (!IsSlot(slot)) {
        return;
    }
    if (actor->IsSpEnough() && !actor->charaStatus()->isDeadDisp()) {
        _enemySpMaxEffectName = _battleUI->GetEffectNameSkillMaxEnemy(posType);
        _enemySpMaxEffectName += "(Clone)";
        const std::string present = _battleUI->GetEffectObjNameSkillMaxEnemy(slot);
        if (!present.empty() && present != _enemySpMaxEffectName) {
            _battleUI->ReleaseEffectSkillMaxEnemy(slot);
        }
        _battleUI->CreateEffectSkillMaxEnemy(slot);
    } else {
        _battleUI->ReleaseEffectSkillMaxEnemy(slot);
    }
}

// The panels a unit's effects go to: a player unit's by position, a PvP opponent's by position, and a quest enemy's
// by the unit it shows.
template <class Visit>
static void ForEachPanelSlot(const BattleUI& ui, const BattleActor& actor, bool isPvP, Visit visit) {
    if (actor.side() == PlayerSide::First) {
        const auto& buttons = ui.attackButtons();
        for (size_t slot = 0; slot < buttons.size(); ++slot) {
            // The first button at the unit's place ends the search, so a player unit marks at most
            // one slot. If no button shows it, nothing is marked.
            if (buttons[slot] && buttons[slot]->GetPos() == actor.posType()) {
                visit(int(slot));
                return;
            }
        }
        return;
    }
    const auto& panels = ui.enemyPanels();
    for (size_t slot = 0; slot < panels.size(); ++slot) {
        const Ref<EnemyPanel>& panel = panels[slot];
        if (!panel) {
            continue;
        }
        // In a quest the panel holds the unit itself and the search stops at the first match. In
        // PvP it goes on, so every panel at that position is visited.
        if (isPvP ? panel->GetPosType() == actor.posType() : panel->battleActor.get() == &actor) {
            visit(int(slot));
            if (!isPvP) {
                return;
            }
        }
    }
}

void BattleManager::PlayRecoveryEffectHp(Ref<BattleActor> actor) {
    if (!actor || !_battleUI) {
        return;
    }
    // A boss has a single flag instead of a slot. Only the second side is asked for it, so a
    // player unit goes on to its slot.
    if (actor->side() == PlayerSide::Second && actor->charaParam->isBoss()) {
        isPlayRecoveryEffectEnemyHpBoss = true;
        return;
    }
    auto& flags = actor->side() == PlayerSide::First ? isPlayRecoveryEffectPlayerHp : isPlayRecoveryEffectEnemyHp;
    // This only notes that an effect is due. As a flag is either up or down, two recoveries before
    // the next flush show one effect.
    ForEachPanelSlot(*_battleUI, *actor, IsPvP(), [&](int slot) { flags[slot] = true; });
}

void BattleManager::PlayRecoveryEffectSp(Ref<BattleActor> actor) {
    // A boss shows no effect for recovered SP, while its HP and durability have flags of their
    // own.
    if (!actor || !_battleUI || (actor->side() == PlayerSide::Second && actor->charaParam->isBoss())) {
        return;
    }
    auto& flags = actor->side() == PlayerSide::First ? isPlayRecoveryEffectPlayerSp : isPlayRecoveryEffectEnemySp;
    ForEachPanelSlot(*_battleUI, *actor, IsPvP(), [&](int slot) { flags[slot] = true; });
}

void BattleManager::PlayRecoveryEffectPlayerDurability(Ref<BattleActor> actor) {
    if (!actor || !_battleUI) {
        return;
    }
    const auto& buttons = _battleUI->attackButtons();
    // The slot indexes both the list of buttons and the six flags, so it is held below both
    // limits.
    for (size_t slot = 0; slot < buttons.size() && slot < 6; ++slot) {
        if (buttons[slot] && buttons[slot]->GetPos() == actor->posType()) {
            isPlayRecoveryEffectPlayerDurability[slot] = true;
            return;
        }
    }
}

void BattleManager::PlayRecoveryEffectEnemyDurability(Ref<BattleActor> actor) {
    if (!actor || !_battleUI) {
        return;
    }
    if (actor->charaParam->isBoss()) {
        isPlayRecoveryEffectEnemyDurabilityBoss = true;
        return;
    }
    ForEachPanelSlot(*_battleUI, *actor, IsPvP(), [&](int slot) { isPlayRecoveryEffectEnemyDurability[slot] = true; });
}

// Unlike the recoveries, damage to durability is shown at once and leaves no flag behind.
void BattleManager::PlayDamageEffectDurability(Ref<BattleActor> actor) {
    if (!actor || !_battleUI) {
        return;
    }
    BattleUI& ui = *_battleUI;
    if (actor->side() == PlayerSide::First) {
        const auto& buttons = ui.attackButtons();
        for (size_t slot = 0; slot < buttons.size(); ++slot) {
            if (buttons[slot] && buttons[slot]->GetPos() == actor->posType()) {
                ui.CreateEffectDurabilityDamage(int(slot));
            }
        }
    } else if (actor->charaParam->isBoss()) {
        ui.CreateEffectDurabilityDamageBoss();
        ui.CreateEffectTargetGaugeDurabilityDamageBoss();
    } else {
        // An enemy's durability is shown in two places, its panel and the target gauge, so each
        // hit starts both effects.
        ForEachPanelSlot(ui, *actor, IsPvP(), [&](int slot) {
            ui.CreateEffectDurabilityDamageEnemy(slot);
            ui.CreateEffectTargetGaugeDurabilityDamageEnemy(slot);
        });
    }
}

void BattleManager::PlayApRecoveryEffect(Ref<BattleActor> actor) {
    // Recovered AP is shown for the player's units, and for the other side only in PvP.
    if (!actor || !_battleUI || (actor->side() == PlayerSide::Second && !IsPvP())) {
        return;
    }
    const bool now = CurrentState() == State::PlayerControl;
    const PlayerSide side = actor->side();
    auto& flags = side == PlayerSide::First ? isPlayRecoveryEffectApPlayer : isPlayRecoveryEffectApEnemy;
    // The true asks for a search by position. An enemy gets this far only in PvP, and for a player
    // unit the argument plays no part.
    ForEachPanelSlot(*_battleUI, *actor, true, [&](int slot) {
        if (now) {
            _battleUI->CreateEffectAPRecovery(slot, side);
        } else {
            flags[slot] = true;
        }
    });
}

void BattleManager::PlayApParalyzeEffect(Ref<BattleActor> actor) {
    if (!actor || !_battleUI || actor->side() != PlayerSide::First) {
        return;
    }
    const bool now = CurrentState() == State::PlayerControl;
    const auto& buttons = _battleUI->attackButtons();
    for (size_t slot = 0; slot < buttons.size() && slot < 6; ++slot) {
        if (!buttons[slot] || buttons[slot]->GetPos() != actor->posType()) {
            continue;
        }
        // During PlayerControl the button's own animation and the effect start together. In any
        // other state the flag waits, and FlushPendingEffects starts the same pair.
        if (now) {
            buttons[slot]->PlayApParalyze();
            _battleUI->CreateEffectAPParalyze(int(slot), PlayerSide::First);
        } else {
            isPlayParalyzeEffectApPlayer[slot] = true;
        }
    }
}

// Shown once, when control returns to a side: recoveries reported during a skill, a session start or a turn change
// wait for it.
void BattleManager::FlushPendingEffects() {
    BattleUI& ui = *_battleUI;
    // The flag is lowered before its effect is shown, so a later flush does not repeat it. The UI
    // is used here without a test, so it must exist when this is called.
    auto flush = [](bool& flag, auto&& show) {
        if (flag) {
            flag = false;
            show();
        }
    };
    for (int slot = 0; slot < 6; ++slot) {
        flush(isPlayRecoveryEffectPlayerHp[slot], [&] { ui.CreateEffectHpGaugeRecovery(slot); });
    }
    for (int slot = 0; slot < 6; ++slot) {
        flush(isPlayRecoveryEffectPlayerSp[slot], [&] { ui.CreateEffectSpGaugeRecovery(slot); });
    }
    // Each enemy effect has a twin on the target gauge, and both hang on one flag.
    flush(isPlayRecoveryEffectEnemyHpBoss, [&] {
        ui.CreateEffectHpGaugeRecoveryEnemyBoss();
        ui.CreateEffectTargetHpGaugeRecoveryEnemyBoss();
    });
    for (int slot = 0; slot < 6; ++slot) {
        flush(isPlayRecoveryEffectEnemyHp[slot], [&] {
            ui.CreateEffectHpGaugeRecoveryEnemy(slot);
            ui.CreateEffectTargetHpGaugeRecoveryEnemy(slot);
        });
    }
    for (int slot = 0; slot < 6; ++slot) {
        flush(isPlayRecoveryEffectEnemySp[slot], [&] {
            ui.CreateEffectSpGaugeRecoveryEnemy(slot);
            ui.CreateEffectTargetSpGaugeRecoveryEnemy(slot);
        });
    }
    for (int slot = 0; slot < 6; ++slot) {
        flush(isPlayRecoveryEffectPlayerDurability[slot], [&] { ui.CreateEffectDurabilityGaugeRecovery(slot); });
    }
    flush(isPlayRecoveryEffectEnemyDurabilityBoss, [&] {
        ui.CreateEffectDurabilityGaugeRecoveryBoss();
        ui.CreateEffectTargetDurabilityGaugeRecoveryBoss();
    });
    for (int slot = 0; slot < 6; ++slot) {
        flush(isPlayRecoveryEffectEnemyDurability[slot], [&] {
            ui.CreateEffectDurabilityGaugeRecoveryEnemy(slot);
            ui.CreateEffectTargetDurabilityGaugeRecoveryEnemy(slot);
        });
    }
    const auto& buttons = ui.attackButtons();
    const auto& panels = ui.enemyPanels();
    for (int slot = 0; slot < 6; ++slot) {
        flush(isPlayRecoveryEffectApPlayer[slot], [&] { ui.CreateEffectAPRecovery(slot, PlayerSide::First); });
        flush(isPlayRecoveryEffectApEnemy[slot], [&] { ui.CreateEffectAPRecovery(slot, PlayerSide::Second); });
        flush(isPlayParalyzeEffectApPlayer[slot], [&] {
            // The flags cover six slots whether or not the lists hold as many entries, so the
            // index is tested before the button's animation. The effect below is requested either
            // way.
            if (size_t(slot) < buttons.size() && buttons[slot]) {
                buttons[slot]->PlayApParalyze();
            }
            ui.CreateEffectAPParalyze(slot, PlayerSide::First);
        });
        flush(isPlayParalyzeEffectApEnemy[slot], [&] {
            if (size_t(slot) < panels.size() && panels[slot]) {
                panels[slot]->PlayApParalyze();
            }
            ui.CreateEffectAPParalyze(slot, PlayerSide::Second);
        });
    }
}

void BattleManager::AddTotalDamage(Ref<BattleActor> caster, Ref<BattleActor> receiver, int64_t dmg) {
    // A damage of 0 passes and a negative one is dropped. The receiver is needed because the
    // damage is booked on it before anything else.
    if (dmg < 0 || !receiver) {
        return;
    }
    receiver->charaStatus()->UpdateAppliedDamage(dmg);
    // Damage without a caster, or from the receiver's own side, counts as damage taken but earns
    // nobody credit. Past this point the caster is credited, and only a player's unit goes on to
    // raise the battle's totals.
    if (!caster || caster->side() == receiver->side()) {
        return;
    }
    caster->charaStatus()->UpdateAtkDamage(dmg);
    if (caster->side() != PlayerSide::First) {
        return;
    }
    BattleInfo& info = CurrentBattle();
    if (_battleUI && dmg >= 0) {
        // The display is told before the totals are raised, so it receives the old values and the
        // new damage apart. With 1200 dealt so far and a hit of 500 it gets 1200 and 500, and the
        // total then becomes 1700.
        _battleUI->totalDamageController->OnDamage(info.totalDamage(), _battleUI->turnDamage(), dmg);
    }
    info.SetTotalDamage(info.totalDamage() + dmg);
    if (_battleUI) {
        _battleUI->AddTurnDamage(dmg);
    }
    // Copied after the increase, so the statistics hold the total with this hit included.
    _statisticsData->TotalDamage = info.totalDamage();
    // Only damage to the boss counts towards the raid, so hits on its companions raise the
    // battle's total but not this one.
    if (IsRaid() && receiver->charaParam->isBoss()) {
        info.AddRaidTotalDamage(dmg);
    }
}

} // namespace drevan
