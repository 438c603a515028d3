#pragma once

#include <memory>

namespace drevan {

class PvPDataInfo;
class PvPMasterHolder;

/// PvP's state and tables (shared_objects_parties.cpp). A part of the hub: see `PvPHub()`.
struct PvPHubPart {
    std::shared_ptr<PvPDataInfo> pvpInfo;
    std::shared_ptr<PvPMasterHolder> pvpMasterHolder;

    int GetPvPAreaNumber(bool isPlayer) const;
};

/// The hub as `PvPHubPart`: include this header alone where a file needs no more of the hub.
PvPHubPart& PvPHub();

} // namespace drevan
