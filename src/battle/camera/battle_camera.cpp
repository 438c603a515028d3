/*
 * Computes camera poses: blends between two of them, a polar form that circles a pivot, and a
 * swing for shaking. The polar constructors add the field's slot angle to the yaw they are given,
 * so a stored yaw already contains it. Angles are in degrees throughout, and the slot helpers work
 * without a battle by leaving directions unturned.
 */
#include "battle/camera/battle_camera.h"

#include <cmath>
#include <fmt/format.h>

#include "battle/camera/camera_params.h"
#include "battle/flow/battle_manager.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_exists.h"

namespace drevan {

float CameraSlotAngle() {
    const Ref<BattleManager> battle = BattleManager::Existing();
    return battle ? battle->slotAngle : 0.0f;
}

Vec3 CameraSlotVector(Vec3 direction) {
    const Ref<BattleManager> battle = BattleManager::Existing();
    return battle ? battle->ToSlotVector(direction) : direction;
}

CameraLerpType CameraLerpTypeSetting() {
    // The hub is tested before it is read, and its battle parameters may be missing; either way
    // the normal blend applies.
    return HubExists() && BattleDataHub().battleParam ? BattleDataHub().battleParam->cameraLerpType
                                                      : CameraLerpType::Normal;
}

BasicCameraParam::BasicCameraParam(const PresetCameraParam& preset)
    : BasicCameraParam(preset.position, preset.rotation, preset.fieldOfView) {}

BasicCameraParam BasicCameraParam::Lerp(const BasicCameraParam& src, const BasicCameraParam& dst, float t,
                                        LerpType type) {
    return type == LerpType::Gaze ? GazeLerp(src, dst, t) : Lerp(src, dst, t);
}

BasicCameraParam BasicCameraParam::Lerp(const BasicCameraParam& src, const BasicCameraParam& dst, float t) {
    // Values outside 0 to 1 stop at an end: 1.2 gives `dst`.
    t = Clamp01(t);
    return {drevan::Lerp(src.position, dst.position, t), Slerp(src.rotation, dst.rotation, t),
            drevan::Lerp(src.fieldOfView, dst.fieldOfView, t)};
}

// Blends what the cameras look at instead of how they are turned. It finds the points where the
// two lines of sight come closest and aims at the blend of the two. For a camera at (0, 0, 0)
// facing +z and one at (10, 0, 10) facing -x, `s` and `u` are both 10 and both points are (0, 0,
// 10), so the view stays on that spot all the way.
BasicCameraParam BasicCameraParam::GazeLerp(const BasicCameraParam& src, const BasicCameraParam& dst, float t) {
    BasicCameraParam result;
    result.position = drevan::Lerp(src.position, dst.position, t);
    result.fieldOfView = drevan::Lerp(src.fieldOfView, dst.fieldOfView, t);
    const Vec3 e1 = ToEuler(src.rotation);
    const Vec3 e2 = ToEuler(dst.rotation);
    // Roll is left out, as it does not move the line of sight; it is blended by itself below.
    const Vec3 d1 = FromEuler(Vec3(e1.x, e1.y, 0)) * kForward;
    const Vec3 d2 = FromEuler(Vec3(e2.x, e2.y, 0)) * kForward;
    const Vec3 w = dst.position - src.position;
    const float b = glm::dot(d1, d2);
    const float dd = glm::dot(w, d1);
    const float e = glm::dot(w, d2);
    const float denominator = 1 - b * b;
    // Parallel lines of sight have no single closest pair, and the division below would fail.
    if (denominator == 0) {
        result.rotation = Slerp(src.rotation, dst.rotation, t);
        return result;
    }
    const float s = (dd - b * e) / denominator;
    const float u = -(e - b * dd) / denominator;
    // A distance of 0 puts the point on the camera itself, and opposite signs put one point ahead
    // and the other behind. Neither gives a common spot to look at, so the rotations are blended
    // directly.
    if (s == 0 || u == 0 || s * u < 0) {
        result.rotation = Slerp(src.rotation, dst.rotation, t);
        return result;
    }
    const Vec3 g1 = src.position + d1 * std::abs(s);
    const Vec3 g2 = dst.position + d2 * std::abs(u);
    const Vec3 v = drevan::Lerp(g1, g2, t) - result.position;
    // Looking up is a negative pitch: a direction of (0, 1, 1) gives -45.
    const float pitch = -std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * kRadiansToDegrees;
    const float yaw = std::atan2(v.x, v.z) * kRadiansToDegrees;
    const float roll = LerpAngle(e1.z, e2.z, t);
    result.rotation = FromEuler(Vec3(pitch, yaw, roll));
    return result;
}

Quat CameraLookRotation(Vec3 from, Vec3 to, float roll) {
    // Multiplied on the right, the roll turns the camera about its own line of sight and leaves
    // the aim alone.
    return LookAlong(to - from) * FromEuler(Vec3(0, 0, roll));
}

CameraPolarCoordinate::CameraPolarCoordinate(Vec3 pivot, float pitch, float yaw, float radius, Vec3 target,
                                             float fieldOfView)
    : pivot(pivot),
      pitch(pitch),
      yaw(yaw + CameraSlotAngle()),
      radius(radius),
      target(target),
      fieldOfView(fieldOfView) {}

CameraPolarCoordinate::CameraPolarCoordinate(Vec3 position, Quat rotation, float radius, float fieldOfView)
    : radius(radius), fieldOfView(fieldOfView) {
    // The pivot lies `radius` ahead along the view and doubles as the target. The roll of
    // `rotation` is not taken over.
    pivot = position + rotation * Vec3(0, 0, radius);
    const Vec3 euler = ToEuler(rotation);
    pitch = euler.x;
    yaw = euler.y + CameraSlotAngle();
    target = pivot;
}

Vec3 CameraPolarCoordinate::position() const {
    // The camera sits behind the pivot: with the pivot at the origin, pitch 0, yaw 90 and radius
    // 5, it stands at (-5, 0, 0).
    return pivot + FromEuler(Vec3(pitch, yaw, 0)) * Vec3(0, 0, -radius);
}

Quat CameraPolarCoordinate::rotation() const {
    // Pitch and yaw only place the camera; where it looks depends on `target`, which may differ
    // from the pivot.
    return CameraLookRotation(position(), target, roll);
}

std::string CameraPolarCoordinate::debugInfo() const {
    const auto vec = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
    return fmt::format(" pivot:{}\n pitch:{}\n yaw:{}\n roll:{}\n radius:{}\n target:{}\n fieldOfView:{}\n", vec(pivot),
                       pitch, yaw, roll, radius, vec(target), fieldOfView);
}

Vec2 CameraPolarCoordinate::poler2Tangent(float radius, float theta) {
    const float radians = theta * 0.017453292f;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// Gives the radius and then the angle, from -180 to 180: (0, 2) becomes (2, 90).
Vec2 CameraPolarCoordinate::tangent2Poler(float x, float y) {
    return {std::sqrt(x * x + y * y), std::atan2(y, x) * 57.29578f};
}

CameraPolarCoordinate CameraPolarCoordinate::Lerp(const CameraPolarCoordinate& begin, const CameraPolarCoordinate& end,
                                                  float ratio) {
    // The constructor adds the field's yaw once more, as every caller expects.
    return CameraPolarCoordinate(
        drevan::Lerp(begin.pivot, end.pivot, ratio), drevan::Lerp(begin.pitch, end.pitch, ratio),
        drevan::Lerp(begin.yaw, end.yaw, ratio), drevan::Lerp(begin.radius, end.radius, ratio),
        drevan::Lerp(begin.target, end.target, ratio), drevan::Lerp(begin.fieldOfView, end.fieldOfView, ratio));
}

Quat SwingRotation::rotation() const {
    // A full circle is 4096 phase steps, so phase 1024 is the peak of the swing. The mask keeps
    // the low 16 bits of the phase, which is exactly 16 circles, so wrapping causes no jump.
    const auto swing = [](int phase) { return std::sin(double((2 * phase) & 0x1FFFE) * 3.14159265358979 / 4096); };
    return FromEuler(Vec3(float(swing(phaseX)) * angles.x * rate, float(swing(phaseY)) * angles.y * rate,
                          float(swing(phaseZ)) * angles.z * rate));
}

// The swing moves only here, so its pace follows the number of calls: a speed of 64 completes a
// circle in 64 of them.
void SwingRotation::Advance() {
    phaseX += speedX;
    phaseY += speedY;
    phaseZ += speedZ;
}

} // namespace drevan
