#pragma once

#include "results/first/result_party_unit.h"

namespace drevan {

/// A unit row of a dispatch's experience: a result row whose icon also shows whether the unit is out or held.
class DispatchResultUnit : public ResultPartyUnit {
public:
    void SetData(Unit unitData, int gainExp, Callback<void()> countEnd, int gainResonance,
                 Callback<void()> resonanceCountEnd) override;

private:
    COMPONENT(DispatchResultUnit, ResultPartyUnit);
};

} // namespace drevan
