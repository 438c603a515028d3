/*
 * Carries a camera pose between a hand-placed object and the shared battle tuning: Load overwrites
 * the handle, Save overwrites the tuning in memory. Both dereference battleParam unchecked, so the
 * tuning must be loaded first.
 */
#include "battle/camera/direct_camera_handle.h"

#include "battle/rules/battle_param.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_battle_data.h"

namespace drevan {

SCHEMA(DirectCameraHandle, FIELDS(fieldOfView, isSceneView));
SCHEMA(FaceCamera, OPTIONAL_FIELDS(camera3D));

void DirectCameraHandle::Load() {
    const BattleParam& param = *BattleDataHub().battleParam;
    object().SetPosition(param.directCameraPosition);
    object().SetRotation(FromEuler(param.directCameraEulerAngles));
    fieldOfView = param.directCameraFieldOfView;
}

void DirectCameraHandle::Save() const {
    BattleParam& param = *BattleDataHub().battleParam;
    param.directCameraPosition = object().position();
    // Angles may come back different from those loaded while describing the same turn.
    param.directCameraEulerAngles = ToEuler(object().rotation());
    param.directCameraFieldOfView = fieldOfView;
}

} // namespace drevan
