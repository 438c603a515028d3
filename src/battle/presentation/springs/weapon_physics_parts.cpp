/*
 * Acts on the moving parts of a weapon: wind pushes the bodies gathered at the start, and two
 * small components correct the position of their own object.
 */
#include "battle/presentation/springs/weapon_physics_parts.h"

#include "engine/physics/hinge.h"

namespace drevan {

SCHEMA(WeaponPhysicsWind, FIELDS(windForce));
SCHEMA(AttachTransform, OPTIONAL_FIELDS(attachTransform));
SCHEMA(FloorLimit, FIELDS(floor));

void WeaponPhysicsWind::OnBegin() {
    _rigidbodies = object().GetComponentsInTree<PhysicsBody>();
}

void WeaponPhysicsWind::OnFrame() {
    // Worked out anew each frame, so the wind turns with the object.
    const Vec3 force = TransformVector(object().worldMatrix(), windForce);
    for (const auto& body : _rigidbodies) {
        // A body may have been destroyed since OnBegin gathered it.
        if (body) {
            body->Push(force);
        }
    }
}

void WeaponPhysicsWind::Destroy() {
    // Looked up anew, as this may come before the first frame.
    for (const auto& body : object().GetComponentsInTree<PhysicsBody>()) {
        drevan::Destroy(body->GetComponent<Hinge>());
        drevan::Destroy(body);
    }
    drevan::Destroy(this);
}

void AttachTransform::Follow() {
    if (attachTransform) {
        object().SetPosition(attachTransform->position());
    }
}

void FloorLimit::UpdateFloorLimit() {
    // With floor 0.1, a height of -0.2 becomes 0.1, while x and z stay.
    if (const Vec3 place = object().position(); place.y < floor) {
        object().SetPosition({place.x, floor, place.z});
    }
}

} // namespace drevan
