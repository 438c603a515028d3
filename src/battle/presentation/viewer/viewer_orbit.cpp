/*
 * Keeps a camera at a limited distance from a unit's head while drags and pinches move it.
 * `CalculateMinDistance` fixes the look-at points and the near limit, and the other moves build on
 * both. Each move works out a position, mostly through `GetDistance` and `FromHead`, and ends in
 * `MoveTo`, which aims the camera again.
 */
#include "battle/presentation/viewer/viewer_orbit.h"

#include "battle/presentation/characters/view_actor.h"
#include "engine/render/mesh_drawer.h"
#include "ui/input/ui_gesture.h"

namespace drevan {

ViewerOrbit::ViewerOrbit(SceneObject& camera, ViewActor& actor, Chara3DViewAssetData options)
    : _camera(camera),
      _actor(actor),
      _options(std::move(options)),
      m_CameraPos(camera.position()),
      m_MaxDistance(std::max(_options.m_MaxDistance, glm::distance(head(), m_CameraPos))) {
    // Must come first: `ReCalculateCamera` needs the near limit and the look-at points.
    CalculateMinDistance();
    ReCalculateCamera();
}

Vec3 ViewerOrbit::head() const {
    return _actor->transformHead()->position();
}

void ViewerOrbit::CalculateMinDistance() {
    _actor->ForceUpdate();
    _actor->ResetWeaponMountPoints();
    // Filled before `waistHeight()` is used below, which reads the second point.
    m_LookAtPositions = {head(), _actor->transformMassCenter()->position()};

    const float lowest = std::min(2 * _actor->heightScale(), waistHeight()) * _options.m_RatioColliderY;
    const auto meshes = _options.m_IsUseWeaponCollider ? _actor->object().GetComponentsInTree<MeshDrawer>()
                                                       : _actor->multiModel().renderers;
    float reach = 0;
    for (const auto& mesh : meshes) {
        if (!mesh.As<SkinnedMeshDrawer>() || !mesh->enabled()) {
            continue;
        }
        // Meshes that end below `lowest` do not count. The others count their full width plus the
        // offset of their centre: one 1 wide and 0.5 to the side gives 1.5.
        if (const Box bounds = mesh->PosedBounds(); bounds.max.y >= lowest) {
            const Vec3 extent = bounds.size() + glm::abs(bounds.center() - _actor->position);
            reach = std::max({reach, extent.x, extent.z});
        }
    }
    // Capped, so that the near limit never passes the far one in `Clamp`.
    m_MinDistance = std::min(m_MaxDistance, reach * _options.m_RatioMinDistance);
}

float ViewerOrbit::GetDistance(float delta) const {
    return Clamp(glm::distance(_camera->position(), head()) + delta, m_MinDistance, m_MaxDistance);
}

void ViewerOrbit::MoveTo(Vec3 position) {
    _camera->SetPosition(position);
    _camera->LookAt(m_LookAtPositions[size_t(m_LookAtPoint)]);
}

void ViewerOrbit::ReCalculateCamera() {
    const float yaw = _camera->euler().y;
    // The distance is measured before the camera moves, and the yaw read above then restores the
    // turn around the unit.
    _camera->SetPosition(FromHead(m_CameraPos, GetDistance(0)));
    _camera->RotateAround(_actor->position, kUp, yaw);
    MoveTo(_camera->position());
}

void ViewerOrbit::NextLookAtPoint() {
    m_LookAtPoint = LookAtPoint((int(m_LookAtPoint) + 1) % int(LookAtPoint::Max));
    ReCalculateCamera();
}

void ViewerOrbit::Update(const Zb::DataInput& input) {
    if (input.IsPinch) {
        UpdateZoom(input.Zoom);
    }
    // A drag needs exactly one moving finger within `m_MaxInputWidth` of x = 0. The longer axis
    // wins, and a tie goes to the height.
    if (input.TouchCount != 1 || input.TouchPhase[0] != FingerPhase::Moved ||
        std::abs(Zb::DataInput::ConvertWorldPosition(input.TouchPos[0]).x) > _options.m_MaxInputWidth) {
        return;
    }
    if (const Vec2 drag = input.DeltaPos[0]; std::abs(drag.x) > std::abs(drag.y)) {
        UpdateRotateX(drag.x);
    } else {
        UpdateRotateY(drag.y);
    }
}

void ViewerOrbit::UpdateZoom(float amount) {
    const Vec3 place = FromHead(_camera->position(), GetDistance(amount));
    // The floor at the waist comes after the distance limits, so it can alter the final distance.
    MoveTo({place.x, std::max(place.y, waistHeight()), place.z});
}

void ViewerOrbit::UpdateRotateX(float delta) {
    // Taken before the turn, which runs around the unit's position and not its head, and would
    // otherwise change the distance.
    const float distance = GetDistance(0);
    const auto fastest = float(_options.m_MaxSpeedRotate);
    _camera->RotateAround(_actor->position, kUp, Clamp(delta, -fastest, fastest));
    MoveTo(FromHead(_camera->position(), distance));
}

void ViewerOrbit::UpdateRotateY(float delta) {
    const Vec3 place = _camera->position();
    // The ceiling is the height of the base direction at the present distance, so it shifts with
    // the zoom.
    const float top = FromHead(m_CameraPos, GetDistance(0)).y;
    const float height = place.y + Clamp(delta, -_options.m_MaxSpeedMove, _options.m_MaxSpeedMove);
    MoveTo({place.x, Clamp(height, waistHeight(), top), place.z});
}

} // namespace drevan
