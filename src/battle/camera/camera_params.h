#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/core/schema.h"
#include "shell/easing.h"

namespace drevan {

class Camera;

/// Base of the battle camera's tuning assets: their shared defaults.
class BattleCameraParamBase : public Asset {
public:
    static constexpr float DefaultPitch = 0;
    static constexpr float DefaultYaw = 0;
    static constexpr float DefaultRadius = 5;
    static constexpr float DefaultFieldOfView = 50;
    static constexpr float DefaultWidth = 0;
    static constexpr float DefaultHeight = 1;
    static constexpr float DefaultOffsetX = 0;
    static constexpr float DefaultOffsetZ = 0;
    static constexpr float DefaultSpacingRatio = 0.5f;
};

/// The idle view's switching times and the table of camera shakes.
class CommonCameraParam : public BattleCameraParamBase {
public:
    NESTED_ENUM(CameraShakeType, Critical, DecrementBp, Break, Hit, BlowOff, NoUse2, Max);

    struct CameraShake {
        /// Hundredths of a world unit.
        float power = 100;
        /// Seconds.
        float timer = 0.5f;
        /// Fixed steps per segment; below 1 counts as 1.
        int shakeCount = 1;
        RECORD(CameraShake);
    };

    CommonCameraParam() = default;
    explicit CommonCameraParam(const CommonCameraParam* src) {
        if (src) {
            Reset(*src);
        }
    }

    void Reset(const CommonCameraParam& src);
    void LoadDefault();

    int ShortToLongFrame = 30;
    EasingType ShortToLongEasing = EasingType::Linear;
    int AllToOtherFrame = 30;
    EasingType AllToOtherEasing = EasingType::Linear;
    int OtherToAllFrame = 30;
    EasingType OtherToAllEasing = EasingType::Linear;
    int ChangeAllStartFrame = 300;
    int ChangeAllTargetFrame = 300;
    int ChangeAllBuffFrame = 300;
    int ChangeShortToLongFrameMin = 600;
    int ChangeShortToLongFrameMax = 900;
    std::array<CameraShake, size_t(CameraShakeType::Max)> Shake{};

    RECORD(CommonCameraParam);
};

/// A framed shot from a pivot towards a target: openings and entrances.
class FixedCameraParam : public BattleCameraParamBase {
public:
    static constexpr float DefaultAngle = 45;
    static constexpr float DefaultPivotDepth = 0;
    static constexpr float DefaultPivotHeight = -2;
    static constexpr float DefaultTargetDepth = 0;
    static constexpr float DefaultTargetHeight = 1.5f;
    static constexpr int DefaultDurationFrame = 30;

    bool isPivotInvert = false;
    float width = 0;
    float height = 0;
    float depth = 5;
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    float radius = 5;
    float fieldOfView = 50;
    float pivotDepth = DefaultPivotDepth;
    float pivotHeight = DefaultPivotHeight;
    float targetWidth = 0;
    float targetHeight = DefaultTargetHeight;
    float targetRatio = 0;
    int durationFrame = DefaultDurationFrame;

    RECORD(FixedCameraParam);
};

/// Where a shot stands: its offsets, angles, distance and field of view.
class CameraShotParam : public BattleCameraParamBase {
public:
    float Width = 0;
    float Height = 0;
    float Depth = 5;
    float Pitch = 0;
    float Yaw = 0;
    float Roll = 0;
    float Radius = 5;
    float FieldOfView = 50;

    RECORD(CameraShotParam);
};

/// The shape of an idle shot and of its sideways sway.
class IdleCameraParamBase : public CameraShotParam {
public:
    bool IsWidthMove = false;
    float PivotWidth = 0;
    float PivotHeight = 1;
    float PivotWidthRatio = 0;
    float TargetWidth = 0;
    float TargetHeight = 1;
    float TargetWidthRatio = 0;
    bool IsTargetWidthMove = false;
    float TargetDepthRatio = 0.5f;
    /// Steps of one full sway.
    int Frame = 0;
    EasingType EaseType = EasingType::Linear;

    RECORD(IdleCameraParamBase, CameraShotParam);
};

class IdleAllCameraParam : public IdleCameraParamBase {
public:
    /// Steps the look-at point takes to slide to a new target.
    int ChangeTargetFrame = 0;
    EasingType ChangeTargetEasing = EasingType::Linear;

    RECORD(IdleAllCameraParam, IdleCameraParamBase);
};

class IdleShortCameraParam : public IdleCameraParamBase {
public:
    RECORD(IdleShortCameraParam, IdleCameraParamBase);
};

class IdleLongCameraParam : public IdleCameraParamBase {
public:
    RECORD(IdleLongCameraParam, IdleCameraParamBase);
};

/// The high view over the whole field.
class OverlookCameraParam : public CameraShotParam {
public:
    RECORD(OverlookCameraParam, CameraShotParam);
};

/// The framing of an exchange between two units.
class AttackingCameraParam : public BattleCameraParamBase {
public:
    static constexpr float DefaultTargetHeight = 1.2f;
    static constexpr float DefaultPivotHeight = 0;
    static constexpr int DefaultDurationFrames = 30;
    static constexpr int DefaultStartingDelayFrames = 0;
    static constexpr int DefaultEndingDelayFrames = 0;
    static constexpr EasingType DefaultEndingEasingType = EasingType::Linear;

    float width = 0;
    float height = 0;
    float depth = 5;
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    float radius = 5;
    float fieldOfView = 50;
    float pivotHeight = DefaultPivotHeight;
    float targetWidth = 0;
    float targetHeight = DefaultTargetHeight;
    /// Where the look-at point lies between pivot (0) and target (1).
    float spacingRatio = DefaultSpacingRatio;
    int durationFrames = DefaultDurationFrames;
    int startingDelayFrames = DefaultStartingDelayFrames;
    int endingDelayFrames = DefaultEndingDelayFrames;
    EasingType endingEasingType = DefaultEndingEasingType;

    RECORD(AttackingCameraParam);
};

/// One stored camera pose, for the tooling that authors camera shots.
class PresetCameraParam : public Asset {
public:
    static constexpr int cameraParamIdMax = 100;
    static constexpr const char* cameraParamNameFormat = "CameraParam{0:02}";

    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 0;

    /// With the camera object's world pose and field of view.
    static std::shared_ptr<PresetCameraParam> Create(const Camera& camera);
    static std::shared_ptr<PresetCameraParam> Create(Vec3 position, Quat rotation, float fieldOfView);
    std::shared_ptr<PresetCameraParam> Clone() const;
    /// None when there is no such built-in resource.
    static std::shared_ptr<const PresetCameraParam> Load(int cameraParamId);
    static std::string GetFilename(int cameraId);
    static std::string GetResourcePath(int cameraId);
    /// Where the preset lies in the authoring project, below the application's data folder.
    static std::string GetPath(int cameraId, std::string_view dataFolder);
    static std::string GetAssetPath(int cameraId);

    RECORD(PresetCameraParam);
};

/// A focus rectangle of a tutorial step.
struct FocusDataParam {
    float x = 0, y = 0, w = 0, h = 0;
    int emphasis = 0;

    Rect GetRect() const { return {x, y, w, h}; }
    void SetRect(const Rect& rect) {
        x = rect.x;
        y = rect.y;
        w = rect.width;
        h = rect.height;
    }

    RECORD(FocusDataParam);
};

} // namespace drevan
