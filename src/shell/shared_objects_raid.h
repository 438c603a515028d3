#pragma once

#include <memory>

namespace drevan {

class RaidDataInfo;

/// The raid's state. A part of the hub: see `RaidHub()`.
struct RaidHubPart {
    /// raid/raid_hub_part.cpp
    RaidHubPart();

    std::shared_ptr<RaidDataInfo> raidInfo;
};

/// The hub as `RaidHubPart`: include this header alone where a file needs no more of the hub.
RaidHubPart& RaidHub();

} // namespace drevan
