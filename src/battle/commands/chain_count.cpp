/*
 * Adds hits to the settled chain and, on request, raises the battle's stored maximum, which Reset
 * leaves alone.
 */
#include "battle/commands/chain_count.h"

#include "battle/flow/battle_manager.h"
#include "battle/rules/statistics_data.h"

namespace drevan {

void ChainCount::AddChain(int hitCount, bool isStatisticsData) {
    chainCount += hitCount;
    if (isStatisticsData && battleManager) {
        int& maxChain = battleManager->statisticsData().MaxChain;
        maxChain = std::max(maxChain, chainCount);
    }
}

} // namespace drevan
