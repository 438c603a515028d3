/*
 * Converts between screen points and the planes of UI rectangles. ScreenToLocal does the real work
 * by meeting a line of sight with the plane; ScreenToWorld and RectContains build on its answer
 * and pass on its failure. The other direction projects points through the camera, or merely drops
 * z on an overlay.
 */
#include "engine/ui/ui_space.h"

#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"

namespace drevan {

Camera* UiCameraOf(const SceneObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas ? canvas->viewCamera() : nullptr;
}

Vec2 WorldToScreen(const Camera* camera, Vec3 point) {
    return Vec2(camera ? camera->WorldToScreen(point) : point);
}

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint, const Camera* camera) {
    const SightLine line = camera ? camera->LineThrough(screenPoint) : SightLine{Vec3(screenPoint, 0), kForward};

    // Solves pivot + x right + y up = origin + t direction by Cramer's rule; the object's z axis plays no part.
    const Mat4& world = object.worldMatrix();
    const Vec3 right(world[0]);
    const Vec3 up(world[1]);
    const Vec3 fromPivot = line.origin - Vec3(world[3]);
    const Vec3 normal = glm::cross(right, up);
    const float facing = glm::dot(normal, line.direction);
    // The normal's length is on both sides, so the object's scale does not affect the limit. A
    // zero normal or a NaN fails the comparison too, which is why it is written negated.
    if (!(std::abs(facing) > 1e-5f * glm::length(normal))) {
        return std::nullopt;
    }
    // The quotient is t, the distance along the line. In perspective, a plane met more than
    // nearPlane behind the line's origin is refused; orthographic and overlay lines accept any t.
    const bool behindEye =
        camera && !camera->orthographic && -glm::dot(normal, fromPivot) / facing < -camera->nearPlane;
    if (behindEye) {
        return std::nullopt;
    }
    // With pivot (100, 50), right (2, 0, 0), up (0, 2, 0), a line along z and the point (110, 60),
    // fromPivot is (10, 10, 0), and both coordinates come to 20 / 4 = 5.
    return Vec2(glm::dot(glm::cross(fromPivot, up), line.direction),
                glm::dot(glm::cross(right, fromPivot), line.direction)) /
           facing;
}

std::optional<Vec3> ScreenToWorld(const SceneObject& object, Vec2 screenPoint, const Camera* camera) {
    const std::optional<Vec2> local = ScreenToLocal(object, screenPoint, camera);
    return local ? std::optional(object.LocalToWorld(Vec3(*local, 0))) : std::nullopt;
}

bool RectContains(const SceneObject& object, Vec2 screenPoint, const Camera* camera) {
    const std::optional<Vec2> local = ScreenToLocal(object, screenPoint, camera);
    return local && object.rect() && object.rect()->bounds().Contains(*local);
}

Rect ScreenBounds(const SceneObject& object) {
    const Camera* camera = UiCameraOf(object);
    const Ref<UiRect> rect = object.rect();
    Vec2 low = WorldToScreen(camera, rect ? rect->WorldCorners()[0] : object.position());
    Vec2 high = low;
    if (rect) {
        // Rotation or perspective can make any corner the outermost, so all are projected. Without
        // a rectangle the bounds shrink to the object's position.
        for (const Vec3& corner : rect->WorldCorners()) {
            low = glm::min(low, WorldToScreen(camera, corner));
            high = glm::max(high, WorldToScreen(camera, corner));
        }
    }
    return Rect::FromCorners(low, high);
}

} // namespace drevan
