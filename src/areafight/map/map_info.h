#pragma once

#include "areafight/map/map_constants.h"
#include "assets/ondemand/on_demand_source.h"
#include "engine/core/schema.h"

namespace drevan::AreaFight::Global::Map {

// What a stage's parts are called in their archives, by the ids that its records hold.
std::string GetMapInfoName(int stageId);
std::string GetMapBgName(int mapBgDataId);
std::string GetMapBgTextureName(int mapBgId);
std::string GetMapGridName(int mapGridId);

} // namespace drevan::AreaFight::Global::Map

namespace drevan::AreaFight {

/// One row of cells.
struct MapLine {
    std::vector<int>& Chips() { return m_Chips; }
    const std::vector<int>& Chips() const { return m_Chips; }

    std::vector<int> m_Chips = std::vector<int>(Global::Map::NUM_MAPCHIP_X);
    RECORD(MapLine);
};

/// A number for each cell.
struct MapArray {
    /// Indexed [x][y].
    using Grid = std::array<std::array<int, Global::Map::NUM_MAPCHIP_Y>, Global::Map::NUM_MAPCHIP_X>;

    // These throw outside the map.
    int& operator()(int x, int y) { return Lines().at(size_t(y)).Chips().at(size_t(x)); }
    int operator()(int x, int y) const { return Lines().at(size_t(y)).Chips().at(size_t(x)); }
    Grid ToArray() const;
    std::vector<MapLine>& Lines() { return m_Lines; }
    const std::vector<MapLine>& Lines() const { return m_Lines; }

    std::vector<MapLine> m_Lines = std::vector<MapLine>(Global::Map::NUM_MAPCHIP_Y);
    RECORD(MapArray);
};

/// A stage: the `Chip` of each cell.
struct MapInfo {
    /// The background record that goes with the stage.
    int MapBgDataId() const { return m_MapBgDataId; }
    const MapArray& Map() const { return m_Map; }
    Global::Map::ClearCond ClearCond() const { return m_ClearCond; }
    Global::Map::DefeatCond DefeatCond() const { return m_DefeatCond; }

    int m_MapBgDataId = 0;
    MapArray m_Map;
    Global::Map::ClearCond m_ClearCond{};
    Global::Map::DefeatCond m_DefeatCond{};
    RECORD(MapInfo);
};

/// What a stage looks like, and the `Attr` of each cell.
struct MapBgInfo : IOnDemand {
    std::vector<std::string> GetAssetBundles() const override;
    int MapBgId() const { return m_MapBgId; }
    void SetMapBgId(int mapBgId) { m_MapBgId = mapBgId; }
    int MapGridId() const { return m_MapGridId; }
    void SetMapGridId(int mapGridId) { m_MapGridId = mapGridId; }
    const MapArray& Attr() const { return m_Attr; }
    void SetAttr(MapArray attr) { m_Attr = std::move(attr); }

    int m_MapBgId = 0;
    int m_MapGridId = 0;
    MapArray m_Attr;
    RECORD(MapBgInfo);
};

} // namespace drevan::AreaFight
