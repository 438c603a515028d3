/*
 * Turns the stored description of a weapon's hanging parts into live bodies, hinges and followers
 * on the bones of a model. Load walks the entries in order: each finds its bone by name, hangs it
 * under its parent, places it and then adds what its flags ask for. Later entries see the tree as
 * earlier ones left it, so their order matters for parents and for hinges. The wind component put
 * on the root holds the force that is to push the bodies.
 */
#include "battle/presentation/springs/weapon_physics_data.h"

#include "battle/presentation/models/local_placement.h"
#include "battle/presentation/springs/weapon_physics_parts.h"
#include "engine/physics/hinge.h"

namespace drevan {

SCHEMA(RigidbodyParam,
       FIELDS(mass, drag, angularDrag, useGravity, isKinematic, interpolation, collisionDetectionMode, constraints));
SCHEMA(JointSpring, FIELDS(damper, spring, targetPosition));
SCHEMA(JointMotor, FIELDS(force, freeSpin, targetVelocity));
SCHEMA(JointLimits, FIELDS(bounceMinVelocity, bounciness, contactDistance, max, min));
SCHEMA(HingeJointParam, FIELDS(connectedBodyName, anchor, axis, autoConfigureConnectedAnchor, connectedAnchor,
                               useSpring, spring, useMotor, motor, useLimits, limits));
SCHEMA(WeaponPhysicsTransform, FIELDS(transformName, parentName, localPosition, localRotation, localScale, hasRigidBody,
                                      rigidbody, hasHingeJoint, hingeJoint, attachName, hasFloorLimit, floor));
SCHEMA(WeaponPhysicsData, FIELDS(transforms, windForce));

namespace {

Ref<SceneObject> SearchTransform(SceneObject& root, const std::string& name) {
    return root.FindInTree(name, Include::ActiveOnly);
}

/// 1 for each of three axes whose bit, from `firstBit` up, is not set.
Vec3 FreeAxes(int frozen, int firstBit) {
    // Multiplication binds before the mask, so the bits tested are firstBit, twice it and four
    // times it. With frozen 10 and firstBit 2, bits 2 and 8 are set and the result is 0, 1, 0:
    // only y is free.
    return {(frozen & firstBit) == 0, (frozen & firstBit * 2) == 0, (frozen & firstBit * 4) == 0};
}

void AddBody(SceneObject& bone, const RigidbodyParam& param) {
    const auto body = bone.AddComponent<PhysicsBody>();
    body->mass = param.mass;
    body->drag = param.drag;
    body->spinDrag = param.angularDrag;
    body->falls = param.useGravity;
    body->driven = param.isKinematic;
    // Numbers outside the three modes are pulled in before the cast: 5 becomes 2 and -1 becomes 0.
    body->smoothing = static_cast<PhysicsBody::Smoothing>(Clamp(param.interpolation, 0, 2));
    body->moveAxes = FreeAxes(param.constraints, 2);
    body->turnAxes = FreeAxes(param.constraints, 16);
}

void AddHinge(SceneObject& bone, SceneObject& root, const HingeJointParam& param) {
    const auto connected = SearchTransform(root, param.connectedBodyName);
    const auto hinge = bone.AddComponent<Hinge>();
    hinge->holder = connected ? connected->GetComponent<PhysicsBody>() : nullptr;
    hinge->pivot = param.anchor;
    hinge->axis = param.axis;
    // With the flag set, the stored connectedAnchor is ignored and the hinge keeps its own default
    // holderPivot.
    if (!param.autoConfigureConnectedAnchor) {
        hinge->holderPivot = param.connectedAnchor;
    }
    if (param.useSpring) {
        // Filled by position with the spring before the damper, which is not the field order of
        // JointSpring.
        hinge->spring = {param.spring.spring, param.spring.damper, param.spring.targetPosition};
    }
    if (param.useMotor) {
        hinge->motor = {param.motor.targetVelocity, param.motor.force, param.motor.freeSpin};
    }
    if (param.useLimits) {
        hinge->stops = {param.limits.min, param.limits.max, param.limits.bounciness, param.limits.bounceMinVelocity};
    }
}

} // namespace

void WeaponPhysicsData::Load(SceneObject& root) const {
    root.AddComponent<WeaponPhysicsWind>()->windForce = windForce;
    for (const WeaponPhysicsTransform& entry : transforms) {
        const auto bone = SearchTransform(root, entry.transformName);
        if (!bone) {
            continue;
        }
        const auto named = SearchTransform(root, entry.parentName);
        // A parent that hangs below the bone would close a loop; the bone then stays where it hangs.
        if (const auto parent = named ? named : Ref(&root); !parent->IsWithin(*bone)) {
            bone->SetParent(parent);
        }
        // Comes after SetParent, because the stored values are relative to the new parent, not to
        // the one the bone had in the model.
        LocalPlacement{entry.localPosition, entry.localRotation, entry.localScale}.Set(*bone);
        // The body goes on while this entry is handled, so the hinge of a later entry can find it
        // as its holder.
        if (entry.hasRigidBody) {
            AddBody(*bone, entry.rigidbody);
        }
        if (entry.hasHingeJoint) {
            AddHinge(*bone, root, entry.hingeJoint);
        }
        if (const auto followed = SearchTransform(root, entry.attachName)) {
            bone->AddComponent<AttachTransform>()->attachTransform = followed;
        }
        if (entry.hasFloorLimit) {
            bone->AddComponent<FloorLimit>()->floor = entry.floor;
        }
    }
}

} // namespace drevan
