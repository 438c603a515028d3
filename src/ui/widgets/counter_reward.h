#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// A message in the answer to a request for PvP rewards.
struct CounterReward {
    std::string subject;
    std::string body;

    RECORD(CounterReward);
};

} // namespace drevan
