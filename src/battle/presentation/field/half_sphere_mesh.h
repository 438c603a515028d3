#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Material;
class Mesh;

/// Builds the sky dome, of radius 1, when it begins.
class HalfSphereMesh : public Component {
public:
    /// Segments around, and from the top to the rim.
    int divU = 32;
    int divV = 8;
    /// How often the texture goes round.
    int repeatU = 1;
    /// The texture's v at the rim.
    float shrinkV = 0;
    /// For whoever places the dome.
    float scale = 1;
    std::shared_ptr<Material> material;

    std::shared_ptr<Mesh> BuildMesh() const;

private:
    COMPONENT(HalfSphereMesh, Component);
    void OnBegin() override;
};

} // namespace drevan
