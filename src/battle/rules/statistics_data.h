#pragma once

#include "engine/core/schema.h"
#include "units/abilities/condition_kind.h"

#include <array>

namespace drevan {

/// What the player did in one battle, for trophies and achievements. The snapshot keeps all but the condition counts.
struct StatisticsData {
    /// Every counter back to 0, for a battle that starts again.
    void Initialize() { *this = StatisticsData{}; }
    /// A copy with counts of its own.
    StatisticsData Clone() const { return *this; }
    /// Kinds above 50 are not counted.
    void AddConditionCount(ConditionKind kind, int add);
    /// How often a skill put that kind on an enemy.
    int ConditionChangeCount(int kind) const;
    std::string ToString() const;

    int ClearCount = 0;
    int SkillCount = 0;
    int BreakCount = 0;
    int ShiftCount = 0;
    int OverkillCount = 0;
    int IsSkillFinish = 0;
    int IsOverkillFinish = 0;
    int IsRushFinish = 0;
    int MaxChain = 0;
    int Turn = 0;
    int BreakedCount = 0;
    int CriticalCount = 0;
    int64_t TotalDamage = 0;
    RECORD(StatisticsData);

private:
    std::array<int, 51> conditionChangeCount{};
};

} // namespace drevan
