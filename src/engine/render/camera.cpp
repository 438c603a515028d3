/*
 * Turns points between world, viewport and screen, and builds the matrices for drawing. View space
 * has +z ahead, so a depth is positive before the camera. The matrix and the point conversions
 * both take their scale from `ViewSizeAt`, which keeps picking in line with the picture.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/device/screen.h"

namespace drevan {

SCHEMA(Camera, FIELDS(isMain, orthographic, fieldOfView, halfHeight, nearPlane, farPlane, order, clear, background,
                      layerMask, target));

namespace {

constexpr float kTiny = 1e-6f;

// Keeps divisors off 0. Tiny negative values become positive too.
float AwayFromZero(float value) {
    return std::abs(value) < kTiny ? kTiny : value;
}

} // namespace

std::vector<Ref<Camera>> Camera::All() {
    auto cameras = RosterEntry<Camera>::Running();
    // Stable, so cameras of equal order keep their order in the roster.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->isMain) {
            return camera;
        }
    }
    return nullptr;
}

Vec2 Camera::pixelSize() const {
    // At least one pixel each way, so that a target without size does not lead to a division by 0.
    return glm::max(target ? target->size() : Screen::size(), 1.0f);
}

float Camera::aspect() const {
    return pixelSize().x / pixelSize().y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
    const float slope = std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * kDegreesToRadians);
    // At 90 degrees and a distance of 5 the height is 2 * 1 * 5 = 10. Behind a perspective camera
    // the size is negative, which lets `ViewportToWorld` undo `WorldToViewport` there as well.
    return Vec2(aspect(), 1) * 2.0f * AwayFromZero(orthographic ? halfHeight : slope * distance);
}

Mat4 Camera::worldToView() const {
    const Quat back = glm::conjugate(object().rotation());
    return ComposeMatrix(back * -object().position(), back, Vec3(1));
}

Mat4 Camera::viewToClip() const {
    // A near plane at 0 would give every point the same depth in perspective.
    const float nearest = orthographic ? nearPlane : std::max(nearPlane, 0.001f);
    const float depth = AwayFromZero(farPlane - nearest);
    const Vec2 scale = 2.0f / ViewSizeAt(1);
    Mat4 matrix(0);
    matrix[0].x = scale.x;
    matrix[1].y = scale.y;
    if (orthographic) {
        matrix[2].z = 2 / depth;
        matrix[3] = {0, 0, -(farPlane + nearest) / depth, 1};
    } else {
        // The last 1 puts the view depth into w. With planes at 1 and 3, depth 1 gives (2 - 3) / 1
        // = -1 and depth 3 gives (6 - 3) / 3 = 1.
        matrix[2] = {0, 0, (farPlane + nearest) / depth, 1};
        matrix[3].z = -2 * farPlane * nearest / depth;
    }
    return matrix;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = TransformPoint(worldToView(), point);
    return {Vec2(seen) / ViewSizeAt(seen.z) + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return ViewportToScreen(WorldToViewport(point));
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return object().position() + object().rotation() * seen;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(ScreenToViewport(point));
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    return {Vec2(point) / pixelSize(), point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    return {Vec2(point) * pixelSize(), point.z};
}

SightLine Camera::LineThrough(Vec2 screenPoint) const {
    // The sideways shift for each unit of depth; orthographic lines all run along the axis.
    const Vec2 slope = orthographic ? Vec2(0) : (screenPoint / pixelSize() - 0.5f) * ViewSizeAt(1);
    return {ScreenToWorld({screenPoint, nearPlane}), object().rotation() * Normalized(Vec3(slope, 1))};
}

std::optional<Vec3> Camera::ScreenToPlane(Vec2 screenPoint, Vec3 pointOnPlane, Vec3 normal) const {
    const SightLine line = LineThrough(screenPoint);
    const float approach = glm::dot(line.direction, Normalized(normal));
    if (std::abs(approach) < kTiny) {
        return std::nullopt;
    }
    // Turning the normal round changes the sign of both terms, so either side of the plane will
    // do.
    const float distance = glm::dot(pointOnPlane - line.origin, Normalized(normal)) / approach;
    return distance < 0 ? std::nullopt : std::optional(line.origin + line.direction * distance);
}

} // namespace drevan
