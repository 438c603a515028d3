/*
 * Fills a unit's result row through the base class, then sets the invasion status on its icon.
 */
#include "invasion/windows/dispatch_result_unit.h"

#include "units/icons/home_unit_icon.h"

namespace drevan {

SCHEMA(DispatchResultUnit);

void DispatchResultUnit::SetData(Unit unitData, int gainExp, Callback<void()> countEnd, int gainResonance,
                                 Callback<void()> resonanceCountEnd) {
    // Tested first, because the call below moves unitData away and its value can't be relied on
    // afterwards.
    const bool shows = unitData != nullptr;
    ResultPartyUnit::SetData(std::move(unitData), gainExp, std::move(countEnd), gainResonance,
                             std::move(resonanceCountEnd));
    if (shows && homeUnitIcon()) {
        homeUnitIcon()->SetInvasionStatus();
    }
}

} // namespace drevan
