#pragma once

#include <memory>

#include "assets/ondemand/on_demand_list.h"

namespace drevan::OnDemand {

/// The portraits and voices of the units selected at the hub; the selection is cleared once they are there.
std::shared_ptr<OnDemandListBase> SelectedPortraits();

} // namespace drevan::OnDemand
