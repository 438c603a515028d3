#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace drevan {

class Animator;
class SceneObject;

/// The animated rig of the skill, win and lose cameras. Its animator picks the shot by the integer "ANIMATION_ID";
/// the clips key the rig's place, turn and, in the local scale's z, the field of view.
class CameraMotionController : public Component {
public:
    static constexpr const char* ANIMATION_ID = "ANIMATION_ID";

    void Play(int animationId, Ref<SceneObject> basePosTransform, Callback<Ref<SceneObject>()> subPosTransform);
    void Stop();
    /// True while another shot has taken over, or until two frames before the clip's end.
    bool IsPlaying(int animationId, int layer) const;

    Vec3 position() const;
    Quat rotation() const;
    float fieldOfView() const;

    Vec3 subposition{0};
    Ref<SceneObject> basePositionTransform;
    Callback<Ref<SceneObject>()> targetSubPositionTransform;
    int frame = 0;
    int maxFrame = 60;

private:
    COMPONENT(CameraMotionController, Component);
    void OnCreate() override;
    void OnFixedStep() override;
    void OnLateFrame() override;

    Ref<Animator> _animator;
    bool _isFollowing = false;
};

/// The hand-held sway laid over the battle camera: a slow random drift, and a shake that grows with the camera's
/// own turning.
class HandheldCamera : public Component {
public:
    float swaySpeed = 0.5f;
    float swayAmount = 0.5f;
    float trackingBias = 0;
    float trackingAmount = 1;
    float velocityDull = 0.2f;
    float velocityLerp = 0.2f;
    float time = 0;
    Vec3 dullAngles{0};
    Vec3 anglesVelocity{0};

    /// Offsets in degrees for the camera's local angles.
    Vec3 UpdateAngles(Vec3 cameraEulerAngles, float deltaTime, bool isNewCut);

private:
    COMPONENT(HandheldCamera, Component);
};

} // namespace drevan
