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
    std::shared_ptr<AreaFightDataInfo> areaFightData;
    std::shared_ptr<AreaFightMasterHolder> areaFightMasterHolder;

    /// shared_objects_responses.cpp
    void ApplyAreaFightGetPlayerData(const Response_areafight_getdata& res);
    /// shared_objects_parties.cpp
    std::shared_ptr<AreaFightPartyData> GetAreaFightPartyData() const;
    /// shared_objects_loaders.cpp
    Routine LoadAreaFightStage(int stageId);
};

/// The hub as `AreaFightHubPart`: include this header alone where a file needs no more of the hub.
AreaFightHubPart& AreaFightHub();

} // namespace drevan
