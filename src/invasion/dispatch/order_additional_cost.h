#pragma once

#include "data/master/base_info.h"
#include "units/master/master_tables_part.h"

#include <array>

namespace drevan {

/// A row of "OrderAdditionalCostTable": the price of one more point of a dispatch's success rate.
struct OrderAdditionalCostInfo : BaseInfo {
    void LoadRecord(const TableRow& row) override;

    int id = 0;
    /// Which point, from 1.
    int addRate = 0;
    int cost = 0;
    RECORD(OrderAdditionalCostInfo);
};

/// That table by step, which is the form it is packed in.
struct PackedOrderAdditionalCost {
    static constexpr int kSteps = 100;

    PackedOrderAdditionalCost() = default;
    /// Throws unless every step has a row.
    explicit PackedOrderAdditionalCost(const std::vector<OrderAdditionalCostInfo>& rows);

    /// Throws unless the step is from 1 to `kSteps`.
    int GetAdditinalCost(int step) const { return m_AdditionalCost.at(size_t(step) - 1); }

    std::array<int, kSteps> m_AdditionalCost{};
    RECORD(PackedOrderAdditionalCost);
};

/// The dispatch's share of the general master tables: `MasterData().Part<OrderAdditionalCostTables>()`.
class OrderAdditionalCostTables : public MasterTablesPart {
public:
    /// Throws when the table is missing.
    void DecodeTables(MasterDataHolderBase& cache) override;

    /// What the n-th added point of a dispatch's success costs, and what the first n cost together.
    int GetOrderAdditionalCost(int incrementCount) const { return _costs.GetAdditinalCost(incrementCount); }
    int GetOrderCalcAdditionalCost(int incrementCount) const;

private:
    PackedOrderAdditionalCost _costs;
};

} // namespace drevan
