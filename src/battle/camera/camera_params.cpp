/*
 * Lists the stored fields of the battle camera's tuning records, and builds, copies and locates
 * camera presets. The path helpers all start from GetFilename, so a preset has one name whether it
 * is loaded as a resource or addressed as a project file. CommonCameraParam restores its defaults
 * by copying a fresh instance over itself through Reset.
 */
#include "battle/camera/camera_params.h"

#include <fmt/format.h>

#include "engine/archives/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace drevan {

SCHEMA(CommonCameraParam::CameraShake, FIELDS(power, timer, shakeCount));
SCHEMA(CommonCameraParam, FIELDS(ShortToLongFrame, ShortToLongEasing, AllToOtherFrame, AllToOtherEasing,
                                 OtherToAllFrame, OtherToAllEasing, ChangeAllStartFrame, ChangeAllTargetFrame,
                                 ChangeAllBuffFrame, ChangeShortToLongFrameMin, ChangeShortToLongFrameMax, Shake));
SCHEMA(FixedCameraParam, FIELDS(isPivotInvert, width, height, depth, pitch, yaw, roll, radius, fieldOfView, pivotDepth,
                                pivotHeight, targetWidth, targetHeight, targetRatio, durationFrame));
SCHEMA(CameraShotParam, FIELDS(Width, Height, Depth, Pitch, Yaw, Roll, Radius, FieldOfView));
// Lists only the fields this type adds; the shot's own ones stay with CameraShotParam, which its
// RECORD names as the base. The short and long idle types add none.
SCHEMA(IdleCameraParamBase, FIELDS(IsWidthMove, PivotWidth, PivotHeight, PivotWidthRatio, TargetWidth, TargetHeight,
                                   TargetWidthRatio, IsTargetWidthMove, TargetDepthRatio, Frame, EaseType));
SCHEMA(IdleAllCameraParam, FIELDS(ChangeTargetFrame, ChangeTargetEasing));
SCHEMA(IdleShortCameraParam);
SCHEMA(IdleLongCameraParam);
SCHEMA(OverlookCameraParam);
SCHEMA(AttackingCameraParam,
       FIELDS(width, height, depth, pitch, yaw, roll, radius, fieldOfView, pivotHeight, targetWidth, targetHeight,
              spacingRatio, durationFrames, startingDelayFrames, endingDelayFrames, endingEasingType));

SCHEMA(PresetCameraParam, FIELDS(position, rotation, fieldOfView));
SCHEMA(FocusDataParam, FIELDS(x, y, w, h, emphasis));

std::shared_ptr<PresetCameraParam> PresetCameraParam::Create(const Camera& camera) {
    return Create(camera.object().position(), camera.object().rotation(), camera.fieldOfView);
}

std::shared_ptr<PresetCameraParam> PresetCameraParam::Create(Vec3 position, Quat rotation, float fieldOfView) {
    // Starts from a new preset, so the result shares nothing with the camera or preset its values
    // came from.
    auto preset = std::make_shared<PresetCameraParam>();
    preset->position = position;
    preset->rotation = rotation;
    preset->fieldOfView = fieldOfView;
    return preset;
}

std::shared_ptr<PresetCameraParam> PresetCameraParam::Clone() const {
    // Copies by way of Create, so a field added to the preset must be passed through there too, or
    // clones will carry its default.
    return Create(position, rotation, fieldOfView);
}

std::shared_ptr<const PresetCameraParam> PresetCameraParam::Load(int cameraParamId) {
    // The result is const; use Clone to get a preset that can be changed.
    return Resources::Find<PresetCameraParam>(GetResourcePath(cameraParamId));
}

std::string PresetCameraParam::GetFilename(int cameraId) {
    // The format is a named constant passed through fmt::runtime, so a mistake in it shows up only
    // when this runs. Ids are padded to two digits: 7 gives CameraParam07 and 100 gives
    // CameraParam100.
    return fmt::format(fmt::runtime(cameraParamNameFormat), cameraId);
}

std::string PresetCameraParam::GetResourcePath(int cameraId) {
    // Leaves out the Resources folder and the extension, unlike the two file paths below. The
    // Param/Cameras part is repeated in all three and must change together.
    return "Param/Cameras/" + GetFilename(cameraId);
}

std::string PresetCameraParam::GetPath(int cameraId, std::string_view dataFolder) {
    // For id 7 and the folder "data" this gives data/Resources/Param/Cameras/CameraParam07.asset.
    return fmt::format("{0}/Resources/Param/Cameras/{1}.asset", dataFolder, GetFilename(cameraId));
}

std::string PresetCameraParam::GetAssetPath(int cameraId) {
    return fmt::format("Assets/Resources/Param/Cameras/{0}.asset", GetFilename(cameraId));
}

// Copies the tuning values one by one and leaves the Asset base as it is. A new field must be
// added here as well, or both LoadDefault and the copying constructor will miss it.
void CommonCameraParam::Reset(const CommonCameraParam& src) {
    ShortToLongFrame = src.ShortToLongFrame;
    ShortToLongEasing = src.ShortToLongEasing;
    AllToOtherFrame = src.AllToOtherFrame;
    AllToOtherEasing = src.AllToOtherEasing;
    OtherToAllFrame = src.OtherToAllFrame;
    OtherToAllEasing = src.OtherToAllEasing;
    ChangeAllStartFrame = src.ChangeAllStartFrame;
    ChangeAllTargetFrame = src.ChangeAllTargetFrame;
    ChangeAllBuffFrame = src.ChangeAllBuffFrame;
    ChangeShortToLongFrameMin = src.ChangeShortToLongFrameMin;
    ChangeShortToLongFrameMax = src.ChangeShortToLongFrameMax;
    Shake = src.Shake;
}

void CommonCameraParam::LoadDefault() {
    // The defaults are the member initialisers in the class, so they are kept in one place.
    Reset(CommonCameraParam());
}

} // namespace drevan
