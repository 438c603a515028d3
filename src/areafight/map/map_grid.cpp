#include "areafight/map/map_grid.h"

#include "areafight/map/map_constants.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace drevan::AreaFight {

SCHEMA(MapGrid, FIELDS(m_BaseMaterial, m_MapGrid));

void MapGrid::SetDefaultGridShader() {
    SetGridShader(m_BaseMaterial);
    if (m_BaseMaterial) {
        m_BaseMaterial->SetInt("DivX", Global::Map::NUM_MAPCHIP_X);
        m_BaseMaterial->SetInt("DivY", Global::Map::NUM_MAPCHIP_Y);
    }
}

void MapGrid::SetGridShader(std::shared_ptr<Material> material) {
    m_MapGrid->SetMaterial(std::move(material));
}

void MapGrid::SetEnable(bool isShown) {
    m_MapGrid->SetEnabled(isShown);
}

} // namespace drevan::AreaFight
