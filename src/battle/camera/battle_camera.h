#pragma once

#include <string>

#include "battle/rules/battle_param.h"
#include "engine/core/math.h"

namespace drevan {

class PresetCameraParam;

/// The field's yaw, and a direction turned by it; a straight field outside a battle.
float CameraSlotAngle();
Vec3 CameraSlotVector(Vec3 direction);
/// The battle tuning's choice of blend between two camera poses.
CameraLerpType CameraLerpTypeSetting();

/// A camera pose as a value.
struct BasicCameraParam {
    NESTED_ENUM(LerpType, Normal, Gaze);

    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 90;

    BasicCameraParam() = default;
    BasicCameraParam(Vec3 position, Quat rotation, float fieldOfView)
        : position(position), rotation(rotation), fieldOfView(fieldOfView) {}
    /// Position x, y, z, rotation x, y, z, w and the field of view.
    BasicCameraParam(float px, float py, float pz, float rx, float ry, float rz, float rw, float fieldOfView)
        : position(px, py, pz), rotation(rw, rx, ry, rz), fieldOfView(fieldOfView) {}
    explicit BasicCameraParam(const PresetCameraParam& preset);

    static BasicCameraParam Lerp(const BasicCameraParam& src, const BasicCameraParam& dst, float t, LerpType type);
    static BasicCameraParam Lerp(const BasicCameraParam& src, const BasicCameraParam& dst, float t,
                                 CameraLerpType type) {
        return Lerp(src, dst, t, type == CameraLerpType::Gaze ? LerpType::Gaze : LerpType::Normal);
    }
    /// Each part on its own; t clamped to 0..1.
    static BasicCameraParam Lerp(const BasicCameraParam& src, const BasicCameraParam& dst, float t);
    /// Swings the view around the point both poses look at, when there is one in front of both.
    static BasicCameraParam GazeLerp(const BasicCameraParam& src, const BasicCameraParam& dst, float t);
};

/// Base of the battle camera's modes. The controller steps the current one once per fixed step and reads its pose.
class BattleCamera {
public:
    virtual ~BattleCamera() = default;

    virtual Vec3 position() const { return Vec3(0); }
    virtual Quat rotation() const { return kNoRotation; }
    virtual float fieldOfView() const { return 90; }
    virtual void Update() = 0;
    virtual bool isDone() const { return true; }
    virtual Vec3 GetPivotPosition() const { return Vec3(0); }
    virtual Vec3 GetTargetPosition() const { return Vec3(0); }
    virtual std::string debugInfo() const { return {}; }

    BasicCameraParam param() const { return {position(), rotation(), fieldOfView()}; }

    NESTED_ENUM(Phase, None, WaitingStart, Playing, WaitingEnd, Done);
};

/// A camera pose as the point it orbits, its angles and its distance, looking at a target.
struct CameraPolarCoordinate {
    Vec3 pivot{0};
    float pitch = 30;
    float yaw = 0;
    float roll = 0;
    float radius = 5;
    Vec3 target{0};
    float fieldOfView = 45;

    CameraPolarCoordinate() = default;
    /// The field's yaw is added to `yaw`.
    CameraPolarCoordinate(Vec3 pivot, float pitch, float yaw, float radius, Vec3 target, float fieldOfView);
    CameraPolarCoordinate(Vec3 position, Quat rotation, float radius, float fieldOfView);

    Vec3 position() const;
    Quat rotation() const;
    BasicCameraParam ToCameraParam() const { return {position(), rotation(), fieldOfView}; }
    std::string debugInfo() const;

    static Vec2 poler2Tangent(float radius, float theta);
    /// (length, angle in degrees).
    static Vec2 tangent2Poler(float x, float y);
    static CameraPolarCoordinate Lerp(const CameraPolarCoordinate& begin, const CameraPolarCoordinate& end,
                                      float ratio);
};

/// The rotation that looks from `from` at `to`, turned by `roll` about the view.
Quat CameraLookRotation(Vec3 from, Vec3 to, float roll = 0);

/// A periodic wobble: one full swing per 4096 phase units.
struct SwingRotation {
    Vec3 angles{0};
    float rate = 1;
    int phaseX = 0, phaseY = 0, phaseZ = 0;
    int speedX = 0, speedY = 0, speedZ = 0;

    Quat rotation() const;
    void Advance();
};

} // namespace drevan
