#pragma once

#include "engine/core/ref.h"

namespace drevan {

class BattleManager;

/// The hits of the turn that are chained: settled so far, and shown so far (the combo counter).
class ChainCount {
public:
    explicit ChainCount(Ref<BattleManager> battleManager = nullptr) : battleManager(battleManager) {}

    /// With `isStatisticsData` the battle's longest chain follows.
    void AddChain(int hitCount, bool isStatisticsData);
    void AddChainDisp(int hitCount) { chainCountDisp += hitCount; }
    void Reset() { chainCount = chainCountDisp = 0; }

    int chainCount = 0;
    int chainCountDisp = 0;
    Ref<BattleManager> battleManager;
};

} // namespace drevan
