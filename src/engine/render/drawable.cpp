/*
 * Gives the defaults by which a frame culls and depth-sorts drawables for a camera.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"

namespace drevan {

SCHEMA(Drawable);

// Not asked for overlays, whose view has no camera.
bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.SeesLayer(object().layer());
}

Vec3 Drawable::sortPoint() const {
    return object().position();
}

} // namespace drevan
