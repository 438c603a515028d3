/*
 * Plays waiting condition displays one at a time. Enqueue filters and appends, UpdateStatusEffect
 * counts `frame` down, and when it runs out ExecQueue takes the front entry, starts its effect and
 * sets the next pause.
 */
#include "battle/presentation/effects/status_effect_queue.h"

#include "battle/presentation/effects/effect_manager.h"
#include "battle/rules/battle_param.h"
#include "shell/shared_objects_battle_data.h"

namespace drevan {

void StatusEffectQueue::Enqueue(const std::optional<StatusEffectInfo>& info) {
    if (!info || info->effectName.empty()) {
        return;
    }
    const auto isSame = [&](const StatusEffectInfo& other) {
        return other.targetActor == info->targetActor && other.kind == info->kind;
    };
    // Target and kind are compared, not the group, so two groups of one kind on a unit show once
    // while the first waits or plays.
    if (!(playingStatusEffectInfo && isSame(*playingStatusEffectInfo)) && std::ranges::none_of(queue, isSame)) {
        queue.push_back(*info);
    }
}

void StatusEffectQueue::UpdateStatusEffect() {
    // With an empty queue the count keeps falling below zero, so a condition added after a quiet
    // spell is shown on the next tick.
    if (--frame <= 0) {
        playingStatusEffectInfo.reset();
        ExecQueue();
    }
}

void StatusEffectQueue::ExecQueue() {
    if (queue.empty()) {
        return;
    }
    const StatusEffectInfo info = playingStatusEffectInfo.emplace(queue.front());
    queue.pop_front();
    frame = NextFrame();

    EffectManager& effects = EffectManager::Instance();
    StatusEffectTarget& unit = *info.targetActor;
    // A loop starts even when the unit does not stand in front; one-shot effects and head icons
    // are skipped then, but still use up their pause.
    if (info.isLoop) {
        unit.KeepConditionLoop(effects.CreateEffect(info.effectName, info.GetEffectRoot(), Vec3(0)), info.group);
    } else if (unit.StandsInFront()) {
        effects.CreateEffect(info.effectName, info.GetEffectRoot(), Vec3(0));
    }
    if (StatusEffectInfo::IsStatusStringEffect(info.kind) && unit.StandsInFront()) {
        effects.CreateStatusDisp(unit.StatusEffectPoint(StatusEffectTarget::Point::Head)->position(), info.kind);
    }
}

int StatusEffectQueue::NextFrame() {
    return BattleDataHub().battleParam->statusEffectInterval;
}

} // namespace drevan
