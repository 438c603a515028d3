/*
 * Plays an animated camera shot, slides an offset on top of it towards a moving target, and
 * separately computes a hand-held sway. Play starts the clip and the blend together; the fixed
 * step advances the blend counter, and the late frame turns it into subposition, which position()
 * adds to the rig's own place. The sway keeps its own state from call to call and shares nothing
 * with the shot.
 */
#include "battle/camera/camera_motion_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace drevan {

SCHEMA(CameraMotionController, FIELDS(maxFrame));
SCHEMA(HandheldCamera, FIELDS(swaySpeed, swayAmount, trackingBias, trackingAmount, velocityDull, velocityLerp));

void CameraMotionController::OnCreate() {
    _animator = object().GetComponent<Animator>();
}

void CameraMotionController::Play(int animationId, Ref<SceneObject> basePosTransform,
                                  Callback<Ref<SceneObject>()> subPosTransform) {
    if (_animator) {
        _animator->SetInt(ANIMATION_ID, animationId);
        _animator->Evaluate(0);
    }
    // The last shot's offset has to go here, because OnLateFrame writes it only while following
    // and Stop leaves it standing.
    subposition = Vec3(0);
    basePositionTransform = std::move(basePosTransform);
    targetSubPositionTransform = std::move(subPosTransform);
    frame = 0;
    // Both the base object and the callback are needed; without either, the shot plays with a zero
    // offset.
    _isFollowing = basePositionTransform && targetSubPositionTransform;
}

void CameraMotionController::Stop() {
    if (_animator) {
        _animator->SetInt(ANIMATION_ID, 0);
        _animator->Evaluate(0);
    }
    _isFollowing = false;
}

bool CameraMotionController::IsPlaying(int animationId, int layer) const {
    if (!_animator) {
        return false;
    }
    if (_animator->GetInt(ANIMATION_ID) != animationId) {
        return true;
    }
    // With no clip on the layer there is nothing to wait for.
    const StateStatus state = _animator->currentState(layer);
    if (!state.hasClip) {
        return false;
    }
    // Counts the clip at 60 frames a second: a 2 second clip has 120, so it plays while
    // normalizedTime is below 118/120. A clip of two frames or fewer counts as finished at once.
    const float frames = state.length * 60;
    return frames * state.normalizedTime < frames - 2;
}

Vec3 CameraMotionController::position() const {
    return object().position() + subposition;
}

Quat CameraMotionController::rotation() const {
    return object().rotation();
}

float CameraMotionController::fieldOfView() const {
    return object().localScale().z;
}

void CameraMotionController::OnFixedStep() {
    if (_isFollowing) {
        // Capped, so the blend holds at its full offset once maxFrame is reached.
        frame = std::min(frame + 1, maxFrame);
    }
}

void CameraMotionController::OnLateFrame() {
    if (!_isFollowing) {
        return;
    }
    const Ref<SceneObject> sub = targetSubPositionTransform();
    if (!sub || !basePositionTransform) {
        return;
    }
    Vec3 d = sub->position() - basePositionTransform->position();
    // Takes out the rig's own height, which position() adds back. With the target at y 5, the base
    // at 1 and the rig at 2, d.y is 2 and the full blend ends at 4, the height between target and
    // base.
    d.y -= object().position().y;
    subposition = d * float(frame) / float(std::max(1, maxFrame));
}

Vec3 HandheldCamera::UpdateAngles(Vec3 cameraEulerAngles, float deltaTime, bool isNewCut) {
    time += deltaTime;
    // A cut snaps the followed angles to the new ones, so the jump between shots isn't taken for a
    // fast turn and shaken.
    if (isNewCut) {
        time = 0;
        dullAngles = cameraEulerAngles;
        anglesVelocity = Vec3(0);
    }
    const float sx = GradientNoise(0, time * swaySpeed);
    const float sy = GradientNoise(0, time * swaySpeed + 100);
    Vec3 delta = cameraEulerAngles - dullAngles;
    for (int i = 0; i < 3; ++i) {
        // Takes the short way round: from 350 to 10 degrees the difference is -340, which wraps to
        // 20; from 10 to 350 it is 340, which becomes -20.
        delta[i] = Wrap(delta[i], 360);
        if (delta[i] >= 180) {
            delta[i] -= 360;
        }
    }
    const Vec3 dv = delta * velocityDull;
    dullAngles += dv;
    anglesVelocity = Lerp(anglesVelocity, dv, velocityLerp);
    return {(sx - 0.5f) * swayAmount + anglesVelocity.x * trackingAmount * (sx - 0.5f + trackingBias) * 100,
            (sy - 0.5f) * swayAmount + anglesVelocity.y * trackingAmount * (sy - 0.5f + trackingBias) * 100, 0};
}

} // namespace drevan
