/*
 * Simulates one point per bone and turns the bone towards it. Start measures the length and sets
 * the point at rest; each UpdateSpring then moves it by its speed and forces, pushes it out of
 * colliders and into its constraints, and blends the resulting rotation with the pose. Colliders
 * must be updated beforehand, as their stored positions are used.
 */
#include "battle/presentation/springs/simple_spring_bone.h"

namespace drevan::SimplePhysics {
namespace {

Vec3 OnSphere(Vec3 point, Vec3 center, float radius) {
    return center + Normalized(point - center) * radius;
}

Vec3 InsideSphere(Vec3 point, Vec3 center, float radius) {
    return glm::distance(point, center) > radius ? OnSphere(point, center, radius) : point;
}

} // namespace

void SimpleSpringCollider::Update() {
    const Vec3 a = A.world();
    const Vec3 b = B.world();
    Position = (a + b) * 0.5f;
    // Half the distance is added to the radius, so the sphere covers both ends: ends 4 apart with
    // a radius of 1 give a reach of 3.
    Length = glm::distance(a, b) * 0.5f;
}

void SimpleSpringBone::Start(Vec3 origin) {
    SpringLength = glm::distance(RefTransform->position(), RefChildTransform->position());
    CurrentChildPosition = PreviousChildPosition = RefChildTransform->position() - origin;
}

void SimpleSpringBone::UpdateSpring(Vec3 origin, float ratio) {
    SceneObject& bone = *RefTransform;
    // At ratio 1 the step starts from the rest pose, so the animation has no say. The world
    // rotation is read afterwards because it depends on this.
    bone.SetLocalRotation(Nlerp(LocalRotation, bone.localRotation(), 1 - ratio));
    const Quat rotation = bone.rotation();
    const Vec3 joint = bone.position() - origin;

    // The speed is the last step's movement, with no frame time in it. A drag of 0.95 lets 0.01 of
    // a movement of 0.2 carry on.
    const Vec3 speed = CurrentChildPosition - PreviousChildPosition;
    Vec3 point =
        CurrentChildPosition + speed + rotation * (BoneAxis * StiffnessForce) - speed * DragForce + SpringForce;
    point = OnSphere(point, joint, SpringLength);

    for (const auto& collider : Colliders) {
        const Vec3 center = collider->Position - origin;
        if (const float reach = Radius + collider->GetRadius(); glm::distance(point, center) <= reach) {
            point = OnSphere(OnSphere(point, center, reach), joint, SpringLength);
        }
    }
    if (IsGroundCollision) {
        // The ground is at world height 0: with the origin at height 2 and a radius of 0.5, the
        // limit is -1.5.
        point.y = std::max(point.y, Radius - origin.y);
    }
    if (ChildConstraintA.bone) {
        const Vec3 a = ChildConstraintA.world();
        const Vec3 center = ChildConstraintB.bone ? (a + ChildConstraintB.world()) * 0.5f : a;
        point = InsideSphere(point, center - origin, ChildConstraintRadius);
    }
    if (ForceConstraint.bone) {
        point = InsideSphere(point, ForceConstraint.world() - origin, ForceConstraintRadius);
    }

    PreviousChildPosition = std::exchange(CurrentChildPosition, point);
    bone.SetRotation(Nlerp(rotation, ShortestArc(rotation * BoneAxis, point - joint) * rotation, ratio));
}

} // namespace drevan::SimplePhysics
