#include "battle/camera/camera_params.h"

namespace drevan {

SCHEMA(CommonCameraParam::CameraShake, FIELDS(power, timer, shakeCount));
SCHEMA(CommonCameraParam, FIELDS(ShortToLongFrame, ShortToLongEasing, AllToOtherFrame, AllToOtherEasing,
                                 OtherToAllFrame, OtherToAllEasing, ChangeAllStartFrame, ChangeAllTargetFrame,
                                 ChangeAllBuffFrame, ChangeShortToLongFrameMin, ChangeShortToLongFrameMax, Shake));
SCHEMA(FixedCameraParam, FIELDS(isPivotInvert, width, height, depth, pitch, yaw, roll, radius, fieldOfView, pivotDepth,
                                pivotHeight, targetWidth, targetHeight, targetRatio, durationFrame));
SCHEMA(IdleCameraParamBase, FIELDS(Width, Height, Depth, Pitch, Yaw, Roll, Radius, FieldOfView, IsWidthMove, PivotWidth,
                                   PivotHeight, PivotWidthRatio, TargetWidth, TargetHeight, TargetWidthRatio,
                                   IsTargetWidthMove, TargetDepthRatio, Frame, EaseType));
SCHEMA(IdleAllCameraParam, FIELDS(ChangeTargetFrame, ChangeTargetEasing));
SCHEMA(IdleShortCameraParam);
SCHEMA(IdleLongCameraParam);
SCHEMA(OverlookCameraParam, FIELDS(Width, Height, Depth, Pitch, Yaw, Roll, Radius, FieldOfView));
SCHEMA(AttackingCameraParam,
       FIELDS(width, height, depth, pitch, yaw, roll, radius, fieldOfView, pivotHeight, targetWidth, targetHeight,
              spacingRatio, durationFrames, startingDelayFrames, endingDelayFrames, endingEasingType));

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
    Reset(CommonCameraParam());
}

} // namespace drevan
