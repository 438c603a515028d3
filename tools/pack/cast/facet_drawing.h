#pragma once

#include "pack/cast/facets.h"

namespace drevan::pack {

/// A 3D shape as flat SVG polygons, y down, one unit to a source unit.
struct FacetDrawing {
    /// Looks at the shape from +z after turning it by `view`.
    static FacetDrawing Of(const Facets& facets, glm::quat view);

    /// The drawing, scaled and moved to fill a square that has its corner at the origin.
    std::string FittedTo(float size, float margin) const;

    std::string svg;
    glm::vec2 low{INFINITY};
    glm::vec2 high{-INFINITY};
};

} // namespace drevan::pack
