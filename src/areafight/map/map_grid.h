#pragma once

#include "engine/ui/graphic.h"

namespace drevan {

class Material;

namespace AreaFight {

/// The lines between the field's cells: its rectangle split into as many columns and rows as its material's integer
/// properties "DivX" and "DivY" say, drawn in its colour and the material's. Without a material it draws nothing.
class MapGridLines final : public Graphic {
public:
    /// In canvas units.
    float lineWidth = 2;

protected:
    void OnPopulateMesh(UiMesh& mesh, const MeshContext& context) override;
    void DescribeMesh(Fingerprint& print) const override;

private:
    COMPONENT(MapGridLines, Graphic);
};

/// Draws the cells over the field. A stage's own material is let go as soon as another takes its place.
class MapGrid : public Component {
public:
    /// The default grid, divided into the map's cells.
    void SetDefaultGridShader();
    void SetGridShader(std::shared_ptr<Material> material);
    void SetEnable(bool isShown);
    /// Whether the lines show a stage's own material, which is released when it is replaced.
    bool IsUnloadMaterial() const;
    void UnloadMaterial();

private:
    COMPONENT(MapGrid, Component);
    void OnDestroy() override;
    void SetMaterial(std::shared_ptr<Material> material);
    void InitMapGrid();

    std::shared_ptr<Material> m_BaseMaterial;
    Ref<MapGridLines> m_MapGrid;
};

} // namespace AreaFight

} // namespace drevan
