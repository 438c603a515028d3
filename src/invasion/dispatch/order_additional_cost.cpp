/*
 * Packs rows of per-step prices into a fixed array, indexed by step minus one, and adds up its
 * head for a total. Until DecodeTables has run, each price reads as 0.
 */
#include "invasion/dispatch/order_additional_cost.h"

#include "data/master/master_data_holder_base.h"

#include <algorithm>

namespace drevan {
namespace {

const MasterTablesPart::Registered<OrderAdditionalCostTables> registered;

} // namespace

SCHEMA(PackedOrderAdditionalCost, FIELDS(m_AdditionalCost));
SCHEMA(OrderAdditionalCostInfo, FIELDS(id, addRate, cost));

void OrderAdditionalCostInfo::LoadRecord(const TableRow& row) {
    id = addRate = row.Int("add_rate");
    cost = row.Int("cost");
}

PackedOrderAdditionalCost::PackedOrderAdditionalCost(const std::vector<OrderAdditionalCostInfo>& rows) {
    // Rows may come in any order. The first row of a duplicated step wins, and steps outside 1 to
    // 100 are ignored.
    for (int step = 1; step <= kSteps; ++step) {
        const auto row = std::ranges::find(rows, step, &OrderAdditionalCostInfo::addRate);
        if (row == rows.end()) {
            throw std::runtime_error("OrderAdditionalCostTable lacks step " + std::to_string(step));
        }
        m_AdditionalCost[step - 1] = row->cost;
    }
}

void OrderAdditionalCostTables::DecodeTables(MasterDataHolderBase& cache) {
    _costs = cache.LoadTableFromCache<PackedOrderAdditionalCost>("OrderAdditionalCostTable");
}

// Prices of 10, 20 and 30 give 60 for a count of 3. Zero or less gives 0, and above 100 the lookup
// throws.
int OrderAdditionalCostTables::GetOrderCalcAdditionalCost(int incrementCount) const {
    int total = 0;
    for (int step = 1; step <= incrementCount; ++step) {
        total += GetOrderAdditionalCost(step);
    }
    return total;
}

} // namespace drevan
