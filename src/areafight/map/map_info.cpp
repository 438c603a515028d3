#include "areafight/map/map_info.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace drevan::AreaFight {

SCHEMA(MapLine, FIELDS(m_Chips));
SCHEMA(MapArray, FIELDS(m_Lines));
SCHEMA(MapInfo, FIELDS(m_MapBgDataId, m_Map, m_ClearCond, m_DefeatCond));
SCHEMA(MapBgInfo, FIELDS(m_MapBgId, m_MapGridId, m_Attr));

MapArray::Grid MapArray::ToArray() const {
    Grid grid{};
    for (int x = 0; x < Global::Map::NUM_MAPCHIP_X; ++x) {
        for (int y = 0; y < Global::Map::NUM_MAPCHIP_Y; ++y) {
            grid[x][y] = (*this)(x, y);
        }
    }
    return grid;
}

std::string MapBgInfo::GetTextureName() const {
    return Format("afbg{0:D4}", m_MapBgId);
}

std::string MapBgInfo::GetGridName() const {
    return Format("MapGrid{0:D2}", m_MapGridId);
}

std::vector<std::string> MapBgInfo::GetAssetBundles() const {
    return {"texture/areafightbg/" + GetTextureName(), "texture/areafightmapgrid/" + ToLower(GetGridName())};
}

} // namespace drevan::AreaFight
