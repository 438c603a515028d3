#pragma once

#include "engine/core/asset.h"
#include "engine/core/schema.h"

namespace drevan {

class SceneObject;

struct RigidbodyParam {
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    bool useGravity = false;
    bool isKinematic = false;
    /// 0 none, 1 interpolate, 2 extrapolate.
    int interpolation = 0;
    /// Stored only: these bodies have no shape to collide with.
    int collisionDetectionMode = 0;
    /// Bits 2, 4 and 8 freeze the position's x, y and z; 16, 32 and 64 the rotation's.
    int constraints = 0;
    RECORD(RigidbodyParam);
};

// Angles are in degrees.

struct JointSpring {
    float damper = 0;
    float spring = 0;
    float targetPosition = 0;
    RECORD(JointSpring);
};

struct JointMotor {
    float force = 0;
    bool freeSpin = false;
    float targetVelocity = 0;
    RECORD(JointMotor);
};

struct JointLimits {
    float bounceMinVelocity = 0;
    float bounciness = 0;
    /// Stored only: the limits are watched at any distance.
    float contactDistance = 0;
    float max = 0;
    float min = 0;
    RECORD(JointLimits);
};

struct HingeJointParam {
    /// Only a body of an earlier entry counts; otherwise the hinge hangs on the world.
    std::string connectedBodyName;
    Vec3 anchor{0};
    Vec3 axis{1, 0, 0};
    bool autoConfigureConnectedAnchor = true;
    Vec3 connectedAnchor{0};
    bool useSpring = false;
    JointSpring spring;
    bool useMotor = false;
    JointMotor motor;
    bool useLimits = false;
    JointLimits limits;
    RECORD(HingeJointParam);
};

/// What becomes of one bone.
struct WeaponPhysicsTransform {
    std::string transformName;
    /// The model's root when it is not found.
    std::string parentName;
    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    bool hasRigidBody = false;
    RigidbodyParam rigidbody;
    bool hasHingeJoint = false;
    HingeJointParam hingeJoint;
    /// A bone whose world position this one copies.
    std::string attachName;
    bool hasFloorLimit = false;
    float floor = 0;
    RECORD(WeaponPhysicsTransform);
};

/// The chains and hanging parts of a weapon model, packed beside it.
struct WeaponPhysicsData : Asset {
    static constexpr const char* Prefix = "wpd_";
    static std::string GetAssetName(const std::string& modelId) { return Prefix + modelId; }

    std::vector<WeaponPhysicsTransform> transforms;
    /// In the axes of the model's root.
    Vec3 windForce{0};

    /// Builds the bodies and joints under a copy of the model. Entries whose bone is missing or inactive are skipped.
    void Load(SceneObject& root) const;
    RECORD(WeaponPhysicsData);
};

} // namespace drevan
