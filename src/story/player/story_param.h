#pragma once

#include "battle/presentation/characters/motion_index.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

/// Where 3D characters stand in a story scene.
namespace drevan::StoryParam {

ENUM(StorySidePositionType, Left, Right, Center);
ENUM(StoryDepthPositionType, Fast, Second, Third, Fourth, Fifth);
ENUM(StoryRotationType, Front, LeftFront, RightFront, Left, Right, LeftBack, RightBack, Back);

inline constexpr Vec3 storyCharaRootPos{0, 0, 3.5f};
inline constexpr Vec3 storyCameraPos{0, 0.7f, 5.5f};
inline constexpr Vec3 storyCameraRot{-10, 180, 0};

inline Vec3 GetStoryPos(StorySidePositionType side, StoryDepthPositionType depth) {
    constexpr float kSides[] = {0.5f, -0.5f, 0};
    return {IsEnumerator(side) ? kSides[int(side)] : 0, 0, IsEnumerator(depth) ? 0.5f * float(1 - int(depth)) : 0};
}

inline Vec3 GetStoryRot(StoryRotationType facing) {
    constexpr float kYaws[] = {0, -45, 45, -90, 90, -135, 135, 180};
    return {0, IsEnumerator(facing) ? kYaws[int(facing)] : 0, 0};
}

/// The motion that a story names; a name that is no motion's stands for the idle one.
inline MotionIndex GetStoryMotion(std::string_view motionType) {
    return ParseEnum<MotionIndex>(motionType).value_or(MotionIndex::Idle);
}

} // namespace drevan::StoryParam
