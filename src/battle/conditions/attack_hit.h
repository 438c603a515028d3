#pragma once

#include "engine/core/ref.h"

#include <cstdint>

namespace drevan {

class BattleActor;

/// One hit that a condition deals, such as a tick of bleeding.
struct AttackHit {
    /// None when the unit that put the condition on has left the battle.
    Ref<BattleActor> caster;
    Ref<BattleActor> receiver;
    int64_t damage = 0;
};

} // namespace drevan
