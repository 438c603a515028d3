/*
 * Steers a camera around a target with the mouse: orbit, pan, look around and zoom. Each frame
 * OnFrame reads the pointer's movement, takes distance and angles afresh from the scene, and lets
 * Steer choose one kind of movement from the buttons held. Steer changes these polar values, has
 * them limited, and writes camera or target back from them. The first steering also switches off
 * the animation that would move the camera.
 */
#include "battle/presentation/viewer/model_viewer_camera_controller.h"

#include "battle/camera/maya_camera_converter.h"
#include "engine/animation/animator.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/device/input.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(ModelViewerCameraController, OPTIONAL_FIELDS(lookAt),
       FIELDS(mouseAzumithElevationSensitiveness, mouseDollySensitiveness, mouseTrackSensitiveness, autoSetup, isLookAt,
              isZRotate, drawSystemMessage, systemMessage));

void ModelViewerCameraController::OnBegin() {
    if (autoSetup && !lookAt) {
        lookAt = SceneObject::Create("Model Viewer Look At");
    }
    if (lookAt) {
        RefleshPolarCoodinate();
    }
}

void ModelViewerCameraController::RefleshPolarCoodinate() {
    // Read back from the scene rather than carried on, so moves made by other code are kept and
    // not undone by the next drag.
    polarDistance = glm::distance(object().position(), lookAt->position());
    polarAngle = object().euler();
}

void ModelViewerCameraController::ValidatePolarCoodinate() {
    // The band between the two limits is forbidden, and 180 splits it: a pitch of 170 inside it
    // goes to AngleUpperLimit, one of 190 to AngleUnderLimit.
    if (polarAngle.x > AngleUpperLimit && polarAngle.x < AngleUnderLimit) {
        polarAngle.x = polarAngle.x < 180 ? AngleUpperLimit : AngleUnderLimit;
    }
    // Keeps the camera from reaching the target or passing through it when the wheel zooms in.
    polarDistance = std::max(polarDistance, 0.01f);
}

void ModelViewerCameraController::OnFrame() {
    // Before the test for a target, so the message shows without one too.
    ShowMessage();
    if (!lookAt) {
        return;
    }
    const bool left = Input::primaryHeld();
    const bool right = Input::Held(Key::MouseRight);
    const bool middle = Input::Held(Key::MouseMiddle);
    if (left || right || middle) {
        // LookAt would undo the roll that isZRotate allows, so a held button turns it off in that
        // mode.
        isLookAt = !isZRotate;
    }
    if (isLookAt) {
        object().LookAt(lookAt->position());
    }
    // Old position minus new: a pointer that goes from 100 to 110 gives -10, hence the signs in
    // Steer.
    const Vec2 moved = std::exchange(_lastMousePosition, Input::pointerPosition()) - Input::pointerPosition();
    // The mouse has been anywhere while the window was in the background.
    if (std::exchange(_hadFocus, Input::focused())) {
        RefleshPolarCoodinate();
        Steer(moved, Input::wheel().y, left, right, middle);
    }
}

void ModelViewerCameraController::Steer(Vec2 moved, float wheel, bool left, bool right, bool middle) {
    const float fineness = Input::Held(Key::Shift) ? 0.1f : 1;
    const float turn = mouseAzumithElevationSensitiveness * fineness;
    const float dolly = wheel * mouseDollySensitiveness * fineness;
    SceneObject& camera = object();

    // True for the middle button alone, or for left and right without it. With all three held no
    // branch applies and nothing moves.
    if (left == right && left != middle) {
        TakeControl();
        const Vec3 pan = (camera.up() * moved.y + camera.right() * moved.x) * mouseTrackSensitiveness * fineness;
        // Scaled by the distance, so a drag shifts a far view by more. Camera and target move by
        // the same offset, which leaves their distance unchanged even when the wheel turns.
        const Vec3 offset = (pan + camera.forward() * dolly) * polarDistance;
        camera.SetPosition(camera.position() + offset);
        lookAt->SetPosition(lookAt->position() + offset);
    } else if (!right && (left || wheel != 0)) {
        TakeControl();
        polarAngle += Vec3(moved.y, -moved.x, 0) * turn;
        polarDistance -= dolly;
        ValidatePolarCoodinate();
        // The angles are set before the position, because forward() has to point along the new
        // direction.
        camera.SetEuler(polarAngle);
        camera.SetPosition(lookAt->position() - camera.forward() * polarDistance);
    } else if (right && !left) {
        TakeControl();
        // Here the camera stays in place and the target swings around it; holding the middle
        // button as well levels the roll.
        polarAngle.z = middle ? 0 : polarAngle.z;
        polarAngle += Vec3(-moved.y, moved.x, isZRotate ? dolly * 10 : 0) * turn;
        ValidatePolarCoodinate();
        camera.SetEuler(polarAngle);
        lookAt->SetPosition(camera.position() + camera.forward() * polarDistance);
    }
}

void ModelViewerCameraController::TakeControl() {
    if (const auto animator = GetComponent<Animator>()) {
        // The animator would otherwise write its own pose over the steering. Nothing in this class
        // turns it or the converter on again.
        animator->SetEnabled(false);
        if (const auto converter = GetComponent<MayaCameraConverter>()) {
            converter->SetEnabled(false);
        }
    }
}

void ModelViewerCameraController::ShowMessage() {
    // The layout is loaded the first time the message is wanted; after that it is only shown or
    // hidden.
    if (drawSystemMessage && !_message) {
        const auto layout = Resources::Load<ObjectTemplate>("battle/viewer/system_message");
        _message = layout->Instantiate(object())->GetComponentInTree<Text>();
    }
    if (_message) {
        _message->object().parent()->SetActive(drawSystemMessage);
        _message->SetText(systemMessage);
    }
}

} // namespace drevan
