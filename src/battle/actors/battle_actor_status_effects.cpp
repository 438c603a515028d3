/*
 * Tells status effects where on a unit to attach and whether a condition is active, and hands
 * their looping effects to the unit's condition object to keep.
 */
#include "battle/actors/battle_actor.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/presentation/effects/battle_effect.h"

namespace drevan {

Ref<SceneObject> BattleActor::StatusEffectPoint(Point point) const {
    switch (point) {
    case Point::Head: return transformHead();
    case Point::MassCenter: return transformMassCenter();
    case Point::Waist: return transformWaist();
    // A point without a case of its own falls back to the root.
    default: return transformRoot();
    }
}

bool BattleActor::ShowsCondition(ConditionKind kind) const {
    return battleActorCondition().isInvested(kind);
}

void BattleActor::KeepConditionLoop(std::shared_ptr<BattleEffectLumo> vfx, int group) {
    battleActorCondition().SetVFX(std::move(vfx), group);
}

} // namespace drevan
