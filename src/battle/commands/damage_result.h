#pragma once

#include "battle/commands/damage_action_type.h"
#include "data/masked/entangled.h"

namespace drevan {

/// The settled outcome of one hit. The command queue completes the flags while it applies and shows it.
struct DamageResult {
    DamageActionType damageActionType = DamageActionType::Normal;
    /// The damage as computed, before any cap: the number shown.
    int damageDisp = 0;
    /// The attacker's confusion wasted the attack.
    bool isConfuse = false;
    bool isBreak = false;
    bool isOverKill = false;
    /// The hit has been shown.
    bool isHit = false;
    bool isKill = false;
    /// The attacker plays its finishing motion.
    bool isFinishBlow = false;
    /// Above 1 the hit is strong, below 1 weak.
    float attributeRate = 1;

    int64_t damage() const { return _damage.Value(); }
    void SetDamage(int64_t value) { _damage.SetValue(value); }
    int damageBp() const { return _damageBp.Value(); }
    void SetDamageBp(int value) { _damageBp.SetValue(value); }

private:
    EntangledLong _damage;
    EntangledInt _damageBp;
};

} // namespace drevan
