#pragma once

#include "engine/core/routine.h"

#include <memory>

namespace drevan {

class AreaFightDataInfo;
class AreaFightMasterHolder;
class AreaFightPartyData;
class Response_areafight_getdata;

/// The legions' area fight: its state, its tables, its party and its stage. A part of the hub: see `AreaFightHub()`.
struct AreaFightHubPart {
    /// areafight/area_fight_hub_part.cpp
    AreaFightHubPart();

    std::shared_ptr<AreaFightDataInfo> areaFightData;
    std::shared_ptr<AreaFightMasterHolder> areaFightMasterHolder;

    /// areafight/area_fight_data_info.cpp
    void ApplyAreaFightGetPlayerData(const Response_areafight_getdata& res);
    /// areafight/area_fight_data_info.cpp
    std::shared_ptr<AreaFightPartyData> GetAreaFightPartyData() const;
    /// areafight/scene/area_fight_stage_load.cpp
    Routine LoadAreaFightStage(int stageId);
    /// Makes `areaFightMasterHolder`, empty until the master data is loaded.
    void MakeAreaFightTables();
    /// areafight/area_fight_hub_part.cpp
    Routine LoadAreaFightTables();
};

/// The hub as `AreaFightHubPart`: include this header alone where a file needs no more of the hub.
AreaFightHubPart& AreaFightHub();

} // namespace drevan
