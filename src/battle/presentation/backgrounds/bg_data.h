#pragma once

#include "assets/ondemand/on_demand_source.h"
#include "engine/core/schema.h"

namespace drevan {

/// A stage and its sky. A number below 1 means none.
struct BGData : IOnDemand {
    BGData() = default;
    BGData(int mapBgId, int skyBoxId) : m_MapBgId(mapBgId), m_SkyBoxId(skyBoxId) {}

    int m_MapBgId = -1;
    int m_SkyBoxId = -1;

    int MapBgId() const { return m_MapBgId; }
    int SkyBoxId() const { return m_SkyBoxId; }
    std::vector<std::string> GetAssetBundles() const override;
    RECORD(BGData);
};

} // namespace drevan
