#pragma once

#include <memory>
#include <vector>

namespace drevan {

// The invasion's events as its answers list them, for whoever holds or passes the lists without reading them.

struct AreaFightData;
struct PvpData;
struct RaidData;

using AreaFightList = std::vector<std::shared_ptr<AreaFightData>>;
using PvpList = std::vector<std::shared_ptr<PvpData>>;
using RaidList = std::vector<std::shared_ptr<RaidData>>;

} // namespace drevan
