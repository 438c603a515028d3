#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Image;
class Material;

namespace AreaFight {

/// Draws the cells over the field. A stage's own material is let go as soon as another takes its place.
class MapGrid : public Component {
public:
    void SetDefaultGridShader();
    void SetGridShader(std::shared_ptr<Material> material);
    void SetEnable(bool isShown);

private:
    COMPONENT(MapGrid, Component);

    std::shared_ptr<Material> m_BaseMaterial;
    Ref<Image> m_MapGrid;
};

} // namespace AreaFight

} // namespace drevan
