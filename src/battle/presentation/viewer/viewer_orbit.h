#pragma once

#include "battle/presentation/viewer/chara_3d_view_asset_data.h"
#include "engine/scene/scene_object.h"

#include <array>

namespace drevan {

class ViewActor;

namespace Zb {
struct DataInput;
}

/// Moves the viewer's camera around a unit, by drags and pinches, without ever entering the model.
class ViewerOrbit {
public:
    enum class LookAtPoint { Head, Waist, Max };

    /// Where the camera stands now gives its base direction from the head, and how far it may go at least.
    ViewerOrbit(SceneObject& camera, ViewActor& actor, Chara3DViewAssetData options);

    /// Measures the form that is shown, from the start of its motion.
    void CalculateMinDistance();
    /// Back to the base height, keeping the turn and the distance.
    void ReCalculateCamera();
    void NextLookAtPoint();
    void Update(const Zb::DataInput& input);

    void UpdateZoom(float amount);
    /// By a drag, in pixels.
    void UpdateRotateX(float delta);
    void UpdateRotateY(float delta);

private:
    Vec3 head() const;
    float waistHeight() const { return m_LookAtPositions[size_t(LookAtPoint::Waist)].y; }
    /// From the camera to the head, plus `delta`, within the limits.
    float GetDistance(float delta) const;
    /// The point at that distance from the head, in the direction of `towards`.
    Vec3 FromHead(Vec3 towards, float distance) const { return head() + Normalized(towards - head()) * distance; }
    void MoveTo(Vec3 position);

    Ref<SceneObject> _camera;
    Ref<ViewActor> _actor;
    Chara3DViewAssetData _options;
    Vec3 m_CameraPos;
    float m_MinDistance = 0;
    float m_MaxDistance;
    LookAtPoint m_LookAtPoint = LookAtPoint::Head;
    /// Fixed points, so that the camera does not nod with the body.
    std::array<Vec3, 2> m_LookAtPositions{};
};

} // namespace drevan
