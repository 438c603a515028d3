#pragma once

#include "battle/presentation/effects/status_effect_info.h"

#include <deque>

namespace drevan {

/// Shows the conditions that land on one unit, one after another with a pause between them.
class StatusEffectQueue {
public:
    /// Drops a kind that already waits, or has just been shown.
    void Enqueue(const std::optional<StatusEffectInfo>& info);
    /// One logic tick.
    void UpdateStatusEffect();
    void ExecQueue();
    static int NextFrame();

private:
    std::deque<StatusEffectInfo> queue;
    std::optional<StatusEffectInfo> playingStatusEffectInfo;
    int frame = 0;
};

} // namespace drevan
