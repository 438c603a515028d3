#pragma once

#include "engine/scene/scene_object.h"

namespace drevan::SimplePhysics {

/// A point that moves with a bone.
struct BonePoint {
    Ref<SceneObject> bone;
    Vec3 offset{0};

    Vec3 world() const { return bone->LocalToWorld(offset); }
};

/// A sphere around one point, or around the segment between two, that spring bones stay out of.
struct SimpleSpringCollider {
    BonePoint A;
    BonePoint B;
    float radius = 0;

    /// As of the last `Update`.
    Vec3 Position{0};
    float Length = 0;

    void Update();
    float GetRadius() const { return radius + Length; }
};

/// A bone that turns towards a simulated point, the place of its child. Points are relative to the model's position,
/// so a figure that is merely carried along does not swing.
struct SimpleSpringBone {
    Ref<SceneObject> RefTransform;
    Ref<SceneObject> RefChildTransform;
    Vec3 BoneAxis{-1, 0, 0};
    float Radius = 0;
    float StiffnessForce = 0;
    float DragForce = 0;
    Vec3 SpringForce{0};
    std::vector<std::shared_ptr<const SimpleSpringCollider>> Colliders;
    BonePoint ChildConstraintA;
    BonePoint ChildConstraintB;
    float ChildConstraintRadius = 0;
    BonePoint ForceConstraint;
    float ForceConstraintRadius = 0;
    bool IsGroundCollision = false;

    /// At rest.
    Quat LocalRotation = kNoRotation;
    float SpringLength = 0;
    Vec3 CurrentChildPosition{0};
    Vec3 PreviousChildPosition{0};

    /// Measures the bone and puts the point, at rest, where the child is.
    void Start(Vec3 origin);
    /// One frame. `ratio` blends from the animated pose (0) to the simulated one (1).
    void UpdateSpring(Vec3 origin, float ratio);
};

} // namespace drevan::SimplePhysics
