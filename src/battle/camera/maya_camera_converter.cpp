/*
 * Copies an object's animated local scale into the lens of a camera found in its tree, once every
 * late frame.
 */
#include "battle/camera/maya_camera_converter.h"

#include "engine/render/camera.h"

namespace drevan {

SCHEMA(MayaCameraConverter, FIELDS(isEnableNearClipPlane, isEnableFarClipPlane, isEnableFieldOfView));

void MayaCameraConverter::OnCreate() {
    // Inactive objects are searched too, so a camera that is switched on later is still found.
    _camera = object().GetComponentInTree<Camera>(Include::Inactive);
}

void MayaCameraConverter::OnLateFrame() {
    if (!_camera) {
        return;
    }
    const Vec3 lens = object().localScale();
    // A switched-off channel keeps the camera's own value.
    _camera->nearPlane = isEnableNearClipPlane ? lens.x : _camera->nearPlane;
    _camera->farPlane = isEnableFarClipPlane ? lens.y : _camera->farPlane;
    _camera->fieldOfView = isEnableFieldOfView ? lens.z : _camera->fieldOfView;
}

} // namespace drevan
