#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Cuts the graphics below its object to its rectangle, for drawing and for pointers. It costs no draw call, and what
/// lies wholly outside is not even built. A turned rectangle cuts to its upright bounds.
class ClipRect final : public Component {
private:
    COMPONENT(ClipRect, Component);
};

/// Shows the graphics below its object only where the graphic on its object is not transparent. Its edge is hard and it
/// costs draw calls: prefer a `ClipRect`, or the `radius` of a picture. Pointers are cut to its rectangle.
class ShapeMask final : public Component {
public:
    bool showGraphic = true;

private:
    COMPONENT(ShapeMask, Component);
};

} // namespace drevan
