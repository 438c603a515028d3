#pragma once

namespace drevan {

/// Where something stands in a camera's picture. Stages are drawn in this order.
enum class DrawStage {
    Opaque,  ///< Nearest first.
    Sky,     ///< Behind everything opaque.
    Decal,   ///< Lies on opaque surfaces: shadows.
    Blended, ///< By sort order, then farthest first: canvases with a camera, glass, particles.
    Overlay, ///< Not by any camera: on the screen after them all, by sort order, in screen pixels (y up).
};

} // namespace drevan
