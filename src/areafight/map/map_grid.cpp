/*
 * Draws the field's grid lines and swaps the material that they are drawn with. The material does
 * double duty: its "DivX" and "DivY" also tell OnPopulateMesh how many lines to lay out. The
 * default grid therefore needs its material set first and the map's size written into it
 * afterwards, while a stage's material keeps the divisions it came with.
 */
#include "areafight/map/map_grid.h"

#include "areafight/map/map_constants.h"
#include "engine/render/material.h"
#include "engine/ui/fingerprint.h"
#include "engine/ui/mesh/ui_mesh.h"

namespace drevan::AreaFight {

SCHEMA(MapGridLines, FIELDS(lineWidth));
SCHEMA(MapGrid, FIELDS(m_BaseMaterial, m_MapGrid));

namespace {

/// A material's count of divisions, kept sane: a stage's material is data.
int Divisions(const Material& material, std::string_view property) {
    // A negative count becomes 0, which draws no lines in that direction.
    constexpr int kMost = 64;
    return std::clamp(material.integer(property), 0, kMost);
}

} // namespace

// These are the inputs that OnPopulateMesh takes from the component and its material, so the two
// have to stay in step.
void MapGridLines::DescribeMesh(Fingerprint& print) const {
    print.Add(lineWidth);
    if (material()) {
        print.Add(material()->integer("DivX"), material()->integer("DivY"));
    }
}

void MapGridLines::OnPopulateMesh(UiMesh& mesh, const MeshContext& context) {
    mesh.fadesWithGraphic = true;
    if (!material() || context.rect.empty()) {
        return;
    }
    const Rect& rect = context.rect;
    const int columns = Divisions(*material(), "DivX");
    const int rows = Divisions(*material(), "DivY");
    // One line more than divisions, the outer edges included; each centred on its place and kept inside the field.
    const float width = std::max(lineWidth, context.pixel);
    const auto place = [width](float from, float length, int index, int count) {
        const float at = from + length * float(index) / float(count) - width / 2;
        return std::clamp(at, from, from + length - width);
    };
    // The test for `columns > 0` keeps `place` from dividing by zero, since `<=` alone would let
    // column 0 through.
    for (int column = 0; column <= columns && columns > 0; ++column) {
        mesh.AddRect({place(rect.x, rect.width, column, columns), rect.y, width, rect.height}, opaqueColor());
    }
    for (int row = 0; row <= rows && rows > 0; ++row) {
        mesh.AddRect({rect.x, place(rect.y, rect.height, row, rows), rect.width, width}, opaqueColor());
    }
}

void MapGrid::SetMaterial(std::shared_ptr<Material> material) {
    UnloadMaterial();
    if (m_MapGrid) {
        m_MapGrid->SetMaterial(std::move(material));
    }
}

// Writes into whichever material is set at the moment, so it has to follow SetMaterial.
void MapGrid::InitMapGrid() {
    if (m_MapGrid && m_MapGrid->material()) {
        m_MapGrid->material()->SetInt("DivX", Global::Map::NUM_MAPCHIP_X);
        m_MapGrid->material()->SetInt("DivY", Global::Map::NUM_MAPCHIP_Y);
    }
}

void MapGrid::SetDefaultGridShader() {
    SetMaterial(m_BaseMaterial);
    InitMapGrid();
}

void MapGrid::SetGridShader(std::shared_ptr<Material> material) {
    SetMaterial(std::move(material));
}

bool MapGrid::IsUnloadMaterial() const {
    return m_MapGrid && m_MapGrid->material() && m_MapGrid->material() != m_BaseMaterial;
}

void MapGrid::UnloadMaterial() {
    // A stage's material goes with its last reference; the default one stays with the grid.
    if (m_MapGrid) {
        m_MapGrid->SetMaterial(nullptr);
    }
}

void MapGrid::SetEnable(bool isShown) {
    if (m_MapGrid) {
        m_MapGrid->SetEnabled(isShown);
    }
}

void MapGrid::OnDestroy() {
    UnloadMaterial();
}

} // namespace drevan::AreaFight
