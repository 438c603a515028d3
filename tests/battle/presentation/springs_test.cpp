/*
 * Runs spring bones, weapon physics and material blinks in a stepping engine and compares where
 * they end up with values worked out by hand. The fixture builds root, bone and tip and fills the
 * spring data; a spring test changes that data and then calls SettledTip, which starts the
 * simulation and reads the tip. The weapon tests load their own data onto the same objects.
 */
#include <gtest/gtest.h>

#include "battle/presentation/models/material_animators.h"
#include "battle/presentation/springs/simple_spring_manager.h"
#include "battle/presentation/springs/weapon_physics_data.h"
#include "battle/presentation/springs/weapon_physics_parts.h"
#include "engine/physics/hinge.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "shell/shared_objects_startup.h"

namespace drevan {
namespace {

using namespace SimplePhysics;

/// A bone of length 0.5 that sticks out along x at a height of 1.
class SwingingParts : public testing::Test {
protected:
    SwingingParts() {
        StartupHubPart::Create();
        bone->SetLocalPosition({0, 1, 0});
        tip->SetLocalPosition({0.5f, 0, 0});
        // The first entry names no object in the tree, so the spring tests also show that such a
        // bone is skipped.
        data.bones = {{.transformName = "missing"},
                      {.transformName = "bone",
                       .refChildTransformName = "tip",
                       .boneAxis = kRight,
                       .stiffnessForce = 0.01f,
                       .dragForce = 0.4f,
                       .springForce = {0, -0.01f, 0}}};
    }

    // Change data before calling this, since Initialize reads it here. The 400 frames let the
    // swing die out.
    Vec3 SettledTip() {
        root->AddComponent<SimpleSpringManager>()->Initialize(data);
        engine.StepFrames(400);
        return tip->position();
    }

    Engine engine;
    Ref<SceneObject> root = SceneObject::Create("root");
    Ref<SceneObject> bone = SceneObject::Create("bone", root);
    Ref<SceneObject> tip = SceneObject::Create("tip", bone);
    SimpleSpringData data;
};

// Stiffness pulls along x and springForce pulls down, both with 0.01, so the bone rests at 45
// degrees: 0.5 * 0.707 = 0.354 out, and 1 - 0.354 = 0.646 high.
TEST_F(SwingingParts, ABoneSettlesBetweenItsStiffnessAndItsWeight) {
    EXPECT_LT(glm::distance(SettledTip(), Vec3(0.354f, 0.646f, 0)), 0.01f);
}

TEST_F(SwingingParts, AControlledModelKeepsItsPoseUntilItIsLetGo) {
    data.springType = eSpringType::Control;
    EXPECT_LT(glm::distance(SettledTip(), Vec3(0.5f, 1, 0)), 1e-3f);
}

// Without the collider the tip would rest about 0.15 from the sphere's centre, well inside it. It
// stops at 0.3, which is 0.05 beyond the radius of 0.25.
TEST_F(SwingingParts, ABoneRestsOnACollider) {
    data.bones[1].colliders = {{.colliderName = "missing", .datasA = {{}}},
                               {.colliderName = "root", .datasA = {{.offset = {0.5f, 0.6f, 0}, .radius = 0.25f}}}};
    EXPECT_NEAR(glm::distance(SettledTip(), Vec3(0.5f, 0.6f, 0)), 0.3f, 0.01f);
}

// The tether is centred on the tip's starting point, so the tip can sink by 0.1 only, not down to
// 0.646.
TEST_F(SwingingParts, ATetherHoldsItUp) {
    data.bones[1].childConstraintA = "root";
    data.bones[1].childConstraintOffsetA = {0.5f, 1, 0};
    data.bones[1].childConstraintRadius = 0.1f;
    EXPECT_NEAR(SettledTip().y, 0.9f, 0.01f);
}

TEST_F(SwingingParts, AWeaponsChainHangsFromTheHandInTheWindUntilItIsTakenOff) {
    const auto hand = SceneObject::Create("hand", root);
    hand->SetLocalPosition({0, 2, 0});
    WeaponPhysicsData physics;
    // The wind is as strong as gravity, so the 0.3 long chain hangs at 45 degrees, 0.212 out and
    // down from the hand at (0.2, 2).
    physics.windForce = {9.81f, 0, 0};
    physics.transforms = {
        {.transformName = "missing"},
        {.transformName = "bone",
         .localPosition = {0, 2, 0},
         .hasRigidBody = true,
         .rigidbody = {.isKinematic = true},
         .attachName = "hand"},
        {.transformName = "tip",
         .localPosition = {0, 1.7f, 0},
         .hasRigidBody = true,
         .rigidbody = {.drag = 3, .useGravity = true},
         .hasHingeJoint = true,
         .hingeJoint = {.connectedBodyName = "bone", .anchor = {0, 0.3f, 0}, .axis = kForward}},
    };
    physics.Load(*root);
    engine.Step();
    hand->SetLocalPosition({0.2f, 2, 0});
    engine.StepFrames(400);
    EXPECT_LT(glm::distance(tip->position(), Vec3(0.412f, 1.788f, 0)), 0.02f);

    // The tip hangs at 1.788, so this floor has to lift it.
    tip->AddComponent<FloorLimit>()->floor = 1.9f;
    engine.Step();
    EXPECT_GE(tip->position().y, 1.8999f);
    root->GetComponent<WeaponPhysicsWind>()->Destroy();
    engine.StepFrames(2);
    EXPECT_FALSE(root->GetComponentInTree<PhysicsBody>() || root->GetComponentInTree<Hinge>());
}

// Hanging bone under its own child would close a loop. The parent is kept, but the new local
// position still applies.
TEST_F(SwingingParts, ABoneIsNeverHungBelowItself) {
    WeaponPhysicsData physics;
    physics.transforms = {{.transformName = "bone", .parentName = "tip", .localPosition = {0, 3, 0}}};
    physics.Load(*root);
    EXPECT_EQ(bone->parent(), root);
    EXPECT_EQ(tip->parent(), bone);
    EXPECT_EQ(bone->localPosition(), Vec3(0, 3, 0));
}

TEST_F(SwingingParts, BlinksSeededHalfATurnApartMirrorEachOther) {
    const std::array materials{std::make_shared<Material>("Toon"), std::make_shared<Material>("Toon")};
    bone->AddComponent<MaterialBlink>()->Init(materials[0], 0);
    tip->AddComponent<MaterialBlink>()->Init(materials[1], 32768);
    engine.StepFrames(95);
    EXPECT_NEAR(materials[0]->number("_Intensity"), 0.5f, 1e-3f);
    EXPECT_NEAR(materials[1]->number("_Intensity"), 0, 1e-3f);
}

} // namespace
} // namespace drevan
