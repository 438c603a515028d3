/*
 * Carries an attack from its command to its effect on HP, selection, knockback and death.
 * `OnAttack` has the command made and, for a ranged attacker, also puts it in `_bullets`;
 * `UpdateBullets` counts each flight and passes the landed ones to `CalculateDamage`. That method
 * applies the damage before it asks who is dead, since the rest branches on the answer. The screen
 * is told of each step, and no rule here reads anything back from it.
 */
#include "areafight/manager/area_fight_manager.h"

#include "assets/sound/sound_ids.h"
#include "battle/rules/battle_param.h"
#include "engine/core/random.h"

namespace drevan {

using namespace AreaFight;
using State = AreaFightManager::State;

namespace {

constexpr int SE_BAT_32 = 54;

} // namespace

// What the legions call back with in a tick: hits, bullets, recoveries, the HP on show and the selection.

BulletEffect::BulletEffect(std::shared_ptr<AttackCommand> hit) : command(std::move(hit)) {
    const Vec2 from = command->attacker->ToPosition();
    const Vec2 to = command->defender->ToPosition();
    const Vec2 dir = Normalize(to - from);
    // With a radius of 10, an attacker at x 0 and a defender at x 100, the way runs from 10 to 90:
    // 80 units over 31 steps, about 2.58 a tick. Frame 0 then stands at 12.58 and frame 30 at 90.
    start = from + dir * Legion::Radius;
    // One step more than its ticks, as the first is taken when it leaves.
    velocity = (to - dir * Legion::Radius - start) / float(kFlightTicks + 1);
}

float BulletEffect::Heading() const {
    // The factor is 180 / pi. A velocity of (1, 1) gives 45 degrees and (0, -1) gives -90.
    return std::atan2(velocity.y, velocity.x) * 57.29578f;
}

std::shared_ptr<AttackCommand> AreaFightManager::OnAttack(Legion& attacker, Legion& defender) {
    using Type = AttackCommand::CommandType;
    // A range equal to the limit still strikes directly: with a limit of 100, a range of 100 is an
    // attack and 101 a bullet.
    if (_setup.battleParam->areaFightBulletRange >= attacker.GetAttackRange()) {
        return _attackCommandManager->InvokeAttackCommand(attacker, defender, Global::Chara::HitType::Slash,
                                                          Type::Attack);
    }
    auto command =
        _attackCommandManager->InvokeAttackCommand(attacker, defender, Global::Chara::HitType::Slash, Type::Bullet);
    // The flight and the caller share one command, so it lives until both have let go of it.
    _bullets.emplace_back(command);
    _screen->OnBullet(*command);
    return command;
}

void AreaFightManager::UpdateBullets() {
    for (size_t i = 0; i < _bullets.size();) {
        BulletEffect& bullet = _bullets[i];
        // Calls 1 to 29 only move the bullet on; the 30th lands it.
        if (++bullet.frame < BulletEffect::kFlightTicks) {
            ++i;
            continue;
        }
        // The command is taken out first, because the erase leaves `bullet` dangling.
        const auto command = bullet.command;
        _bullets.erase(_bullets.begin() + std::ptrdiff_t(i));
        // A bullet whose attacker or defender died during the flight disappears without a hit.
        if (!command->attacker->IsDead() && !command->defender->IsDead()) {
            CalculateDamage(*command);
        }
    }
}

void AreaFightManager::CalculateDamage(AttackCommand& hit) {
    Legion& defender = *hit.defender;
    Legion& attacker = *hit.attacker;
    const DamageCalculation::Result& result = *hit.damageResult;
    defender.OnDamage(result.damage());
    // Shown once taken, so that the panels read the HP that the hit leaves.
    _screen->OnHit(hit);
    SpeakAtHit(hit);
    // When the selected legion falls, the selection passes to its side's leader. A fallen leader
    // has nobody to pass it to and stays selected.
    if (IsSelectedLegion(defender) && defender.IsDead() && !defender.IsLeader()) {
        if (Legion* leader = GetLeader(defender.PlayerNo())) {
            SetSelectedLegion(*leader);
        }
    }
    if (defender.IsDead()) {
        // Only the opponent's losses count, as this legion later speaks for the player's win.
        if (!defender.IsMyPlayer()) {
            _lastAttacker = &attacker;
        }
        OnUpdateDead(defender.IsMyPlayer());
        _screen->PlaySe(SE_BAT_32);
        _screen->OnDead(defender);
    } else {
        // Taken before the status is asked, so that this hit is counted in the answer. Only
        // survivors are pushed.
        defender.OnKnockbackDamage(result.knockbackDamage());
        if (defender.IsKnockbackStatus()) {
            // Points away from the attacker: from x 0 against x 10 the direction is (1, 0), and a
            // power of 3 makes it (3, 0).
            defender.OnKnockback(Normalize(defender.ToPosition() - attacker.ToPosition()) *
                                 float(attacker.KnockbackPower()));
        }
    }
    OnUpdateHp(defender.IsMyPlayer());
}

// A missed legion says so; a hit one's attacker speaks as often as the tuning says. Who speaks is only heard, so the
// draw is a decoration's and never moves the fight.
void AreaFightManager::SpeakAtHit(const AttackCommand& hit) const {
    const DamageActionType action = hit.damageResult->damageActionType;
    if (action == DamageActionType::Avoid) {
        hit.defender->PlayVoice("miss");
        return;
    }
    // A shielded hit is silent and makes no draw.
    if (action == DamageActionType::Shield) {
        return;
    }
    const bool critical = action == DamageActionType::Critical;
    const BattleParam& tuning = *_setup.battleParam;
    const int rate = critical ? tuning.areaFightVoiceRateCritical : tuning.areaFightVoiceRateAttack;
    // A rate of 0 never speaks; at 30 a draw of 29 speaks and a draw of 30 does not.
    if (Random::Decor::Range(0, 100) < rate) {
        hit.attacker->PlayVoice(int(critical ? VoiceCueId::attack_s : VoiceCueId::attack));
    }
}

void AreaFightManager::OnSkill(Legion& attacker, Legion* target) {
    const auto command = _skillManager->invoke(attacker, target, 1);
    _screen->OnSkill(*command->attacker);
}

void AreaFightManager::OnRecover(Legion& legion, int value) {
    // Raised first, so that the total sent to the screen includes it.
    legion.OnRecover(value);
    _screen->OnRecover(legion, value);
    OnUpdateHp(legion.IsMyPlayer());
}

void AreaFightManager::OnUpdateHp(bool isMyPlayer) {
    if (!isMyPlayer) {
        return;
    }
    // The indicator shows the player's side as a whole, so each change sums all its legions again,
    // in 64 bits to leave room for large totals.
    int64_t hp = 0;
    int64_t maxHp = 0;
    _charaManager->GetAllies(0).ForEach([&](const Legion& legion) {
        hp += legion.Hp().hp();
        maxHp += legion.Hp().hpMax;
    });
    _screen->UpdateDamageIndicator(hp, maxHp);
}

void AreaFightManager::OnUpdateDead(bool isMyPlayer) {
    if (!isMyPlayer) {
        _screen->SetRemainEnemy(_charaManager->GetAllies(1, true).Count);
    }
}

void AreaFightManager::PlayVoiceGameStart() {
    if (const Legion* leader = GetLeader(0)) {
        leader->PlayVoice(int(VoiceCueId::start));
    }
}

void AreaFightManager::PlayVoiceWin() {
    if (_lastAttacker) {
        _lastAttacker->PlayVoice(int(VoiceCueId::win));
    }
}

bool AreaFightManager::IsSelectedLegion(const Legion& legion) const {
    // Player 0 takes the first slot and any other number the second, so the index stays inside the
    // array.
    return selectedLegions[size_t(legion.PlayerNo() == 0 ? 0 : 1)] == &legion;
}

void AreaFightManager::SetSelectedLegion(Legion& legion) {
    // A reference to the array's entry, so the assignment further down changes the selection
    // itself.
    Legion*& slot = selectedLegions[size_t(legion.PlayerNo() == 0 ? 0 : 1)];
    // Selecting the same legion again only lights its icon; the screen hears of real changes
    // alone.
    if (slot == &legion) {
        if (IAFUnitIcon* icon = legion.IUnitIcon()) {
            icon->OnSelect(true);
        }
        return;
    }
    // Null before a side's first selection. The old icon goes dark before the new one lights up.
    if (slot) {
        if (IAFUnitIcon* icon = slot->IUnitIcon()) {
            icon->OnSelect(false);
        }
    }
    slot = &legion;
    if (IAFUnitIcon* icon = legion.IUnitIcon()) {
        icon->OnSelect(true);
    }
    _screen->OnSelect(legion);
}

} // namespace drevan
