#pragma once

#include "engine/animation/animation_clip.h"

namespace drevan {

/// What an artist keeps between sittings with the model viewer.
struct ModelViewerSaveFile : Asset {
    struct CameraPosition {
        std::string name;
        Vec3 position{0, 1, 10};
        Vec3 lookAt{0, 1, 0};
        float fieldOfView = 60;
        RECORD(CameraPosition);
    };

    /// A weapon model on trial.
    struct SandboxWeaponModelSettings {
        std::string assetPath;
        int weaponMappingId = 0;
        RECORD(SandboxWeaponModelSettings);
    };

    /// One step of a chain of motions.
    struct ComboData {
        std::shared_ptr<AnimationClip> motionClip;
        std::shared_ptr<AnimationClip> weaponMotionClip;
        float changeFrame = 0;
        float adjustDuration = 0;
        RECORD(ComboData);
    };

    std::vector<CameraPosition> cameraPositions;
    std::vector<SandboxWeaponModelSettings> sandboxWeaponModelSettings;
    std::vector<ComboData> comboDatas;
    RECORD(ModelViewerSaveFile);
};

namespace Matrix4x4Extensions {

/// Of a matrix without scale.
inline Quat RotationToQuaternion(const Mat4& matrix) {
    const Quat rotation = glm::quat_cast(matrix);
    return rotation.w < 0 ? -rotation : rotation;
}

/// Makes each row of the upper left 3 x 3 one long.
Mat4 NormalizeScale(const Mat4& matrix);

} // namespace Matrix4x4Extensions

} // namespace drevan
