#pragma once

#include "engine/core/routine.h"

#include <memory>

namespace drevan {

class PvPDataInfo;
class PvPMasterHolder;

/// PvP's state and tables (pvp/pvp_hub_part.cpp, pvp/pvp_data_info_battles.cpp). A part of the hub: see `PvPHub()`.
struct PvPHubPart {
    /// pvp/pvp_hub_part.cpp
    PvPHubPart();

    std::shared_ptr<PvPDataInfo> pvpInfo;
    std::shared_ptr<PvPMasterHolder> pvpMasterHolder;

    int GetPvPAreaNumber(bool isPlayer) const;
    /// Notes the PvP player data of now as what it said before, which the PvP's top compares with what comes next
    /// (a raid's start does, as the PvP's own answers do).
    void KeepPastUserData();
    /// Makes `pvpMasterHolder`, empty until the master data is loaded.
    void MakePvPTables();
    Routine LoadPvPTables();
};

/// The hub as `PvPHubPart`: include this header alone where a file needs no more of the hub.
PvPHubPart& PvPHub();

} // namespace drevan
