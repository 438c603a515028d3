/*
 * Builds the names under which a stage's parts are stored and turns its records into the form that
 * the map code reads.
 */
#include "areafight/map/map_info.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace drevan::AreaFight {

std::string Global::Map::GetMapInfoName(int stageId) {
    return Format("Map_{0}", stageId);
}

std::string Global::Map::GetMapBgName(int mapBgDataId) {
    return Format("MapBg_{0}", mapBgDataId);
}

// Pads the id with zeros to four digits: 7 gives "afbg0007".
std::string Global::Map::GetMapBgTextureName(int mapBgId) {
    return Format("afbg{0:D4}", mapBgId);
}

std::string Global::Map::GetMapGridName(int mapGridId) {
    return Format("MapGrid{0:D2}", mapGridId);
}

SCHEMA(MapLine, FIELDS(m_Chips));
SCHEMA(MapArray, FIELDS(m_Lines));
SCHEMA(MapInfo, FIELDS(m_MapBgDataId, m_Map, m_ClearCond, m_DefeatCond));
SCHEMA(MapBgInfo, FIELDS(m_MapBgId, m_MapGridId, m_Attr));

// Turns rows of columns into [x][y] order. Cells are read with bounds checks, so a record with too
// few rows or chips throws instead of yielding a partial grid.
MapArray::Grid MapArray::ToArray() const {
    Grid grid{};
    for (int x = 0; x < Global::Map::NUM_MAPCHIP_X; ++x) {
        for (int y = 0; y < Global::Map::NUM_MAPCHIP_Y; ++y) {
            grid[x][y] = (*this)(x, y);
        }
    }
    return grid;
}

// The grid's name is lower-cased for its bundle: id 3 gives "texture/areafightmapgrid/mapgrid03".
std::vector<std::string> MapBgInfo::GetAssetBundles() const {
    return {"texture/areafightbg/" + Global::Map::GetMapBgTextureName(MapBgId()),
            "texture/areafightmapgrid/" + ToLower(Global::Map::GetMapGridName(MapGridId()))};
}

} // namespace drevan::AreaFight
