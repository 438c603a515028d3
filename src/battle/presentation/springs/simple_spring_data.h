#pragma once

#include "engine/core/asset.h"
#include "engine/core/schema.h"

namespace drevan::SimplePhysics {

/// With `Control`, how much of the swing shows follows the manager's `dynamicRatio`.
ENUM(eSpringType, Always, Control);

/// The shapes on one bone that swinging parts cannot enter.
struct SimpleSpringColliderData {
    /// A sphere.
    struct ColliderA {
        Vec3 offset{0};
        float radius = 0.5f;
        RECORD(ColliderA);
    };

    /// A segment between two bones, which counts as the sphere around it.
    struct ColliderB {
        float radius = 0;
        Vec3 offsetA{0};
        Vec3 offsetB{0};
        std::string transformA;
        std::string transformB;
        RECORD(ColliderB);
    };

    std::string colliderName;
    std::vector<ColliderA> datasA;
    std::vector<ColliderB> datasB;
    RECORD(SimpleSpringColliderData);
};

/// One swinging bone. What is simulated is the place of its child; forces are in metres a frame.
struct SimpleSpringBoneData {
    std::string transformName;
    std::string refChildTransformName;
    /// Towards the child, in the bone's own axes.
    Vec3 boneAxis{-1, 0, 0};
    float radius = 0.05f;
    float stiffnessForce = 0.05f;
    /// The share of its speed that it loses in a frame.
    float dragForce = 0.95f;
    std::vector<SimpleSpringColliderData> colliders;
    Vec3 springForce{0, -0.0001f, 0};
    /// The child stays in a sphere around a point on bone A, or around the middle of that and one on bone B.
    std::string childConstraintA;
    std::string childConstraintB;
    Vec3 childConstraintOffsetA{0};
    Vec3 childConstraintOffsetB{0};
    float childConstraintRadius = 0;
    /// A second such sphere, which has the last word.
    std::string ForceConstraintName;
    Vec3 ForceConstraintOffset{0};
    float ForceConstraintRadius = 0;
    bool isGroundCollision = false;
    RECORD(SimpleSpringBoneData);
};

struct SimpleSpringWindData {
    Vec3 direction{0, -0.1f, 0};
    RECORD(SimpleSpringWindData);
};

/// The swinging parts of a model, packed beside it.
struct SimpleSpringData : Asset {
    static constexpr const char* Prefix = "ssd_";
    static std::string GetAssetName(const std::string& modelId) { return Prefix + modelId; }

    std::vector<SimpleSpringBoneData> bones;
    /// Replaces every bone's `springForce`.
    std::optional<SimpleSpringWindData> wind;
    eSpringType springType = eSpringType::Always;
    RECORD(SimpleSpringData);
};

} // namespace drevan::SimplePhysics
