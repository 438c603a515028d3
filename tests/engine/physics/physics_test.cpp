/*
 * Steps an engine and checks where bodies, hinged arms and contact areas end up. The expected
 * positions and angles follow from the forces at 60 steps a second; contacts are checked through a
 * log that each area's object keeps of its callbacks.
 */
#include <gmock/gmock.h>

#include "engine/physics/contact_area.h"
#include "engine/physics/hinge.h"
#include "engine/scene/engine.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

class ContactLog : public Component, public ContactListener {
public:
    std::string news;

private:
    COMPONENT(ContactLog, Component);
    // Called for each step that the contact lasts, so two steps on one slot read "+b+b".
    void OnContactStay(ContactArea& other) override { news += "+" + other.object().name(); }
    void OnContactExit(ContactArea& other) override { news += "-" + other.object().name(); }
};
SCHEMA(ContactLog);

namespace {

class Physics : public testing::Test {
protected:
    /// A weight 0.3 to the right of a pivot at the origin, free to turn about z.
    static Ref<Hinge> AddArm() {
        const auto object = SceneObject::Create("arm");
        object->SetPosition({0.3f, 0, 0});
        const auto hinge = object->AddComponent<Hinge>();
        // In the arm's own space: -0.3 undoes the position of 0.3 and puts the pivot at the
        // origin.
        hinge->pivot = {-0.3f, 0, 0};
        hinge->axis = kForward;
        return hinge;
    }
    // Signed, so that a turn of 330 reads as -30.
    static float AngleOf(const Hinge& hinge) { return AngleDifference(0, hinge.object().euler().z); }

    Engine engine;
};

TEST_F(Physics, ABodyFallsIsPushedAndKeepsToItsFreeAxes) {
    const auto body = SceneObject::Create("body")->AddComponent<PhysicsBody>();
    body->mass = 2;
    body->moveAxes = {1, 1, 0};
    for (int step = 0; step < 60; ++step) {
        // A push of 4 on a mass of 2 accelerates it by 2, which in one second carries it 2 / 2 = 1
        // along x, while gravity takes it 9.81 / 2 = 4.9 down. The z part is lost to the closed
        // axis.
        body->Push({4, 0, 4});
        engine.Step();
    }
    EXPECT_NEAR(body->object().position().y, -4.9f, 0.15f);
    EXPECT_NEAR(body->object().position().x, 1, 0.05f);
    EXPECT_EQ(body->object().position().z, 0);

    // Moving the object by hand keeps the speed of 9.81 it has reached, so the next step takes it
    // 9.81 / 60 = 0.16 further down.
    body->object().SetPosition({0, 50, 0});
    engine.Step();
    EXPECT_NEAR(body->object().position().y, 50 - 9.81f / 60, 0.02f);
}

TEST_F(Physics, AnArmComesToHangUnderItsPivotOrOnItsStop) {
    const auto free = AddArm();
    const auto stopped = AddArm();
    stopped->stops = {-30, 60};
    free->GetComponent<PhysicsBody>()->drag = 3;
    engine.StepFrames(400);
    EXPECT_LT(glm::distance(free->object().position(), Vec3(0, -0.3f, 0)), 0.01f);
    EXPECT_NEAR(AngleOf(*stopped), -30, 1);
}

TEST_F(Physics, SpringsAndMotorsTurnTheWayThatTheirAnglesSay) {
    const auto sprung = AddArm();
    sprung->spring = {5, 1, 40};
    const auto driven = AddArm();
    // 30 degrees a second for 120 frames, or 2 seconds, gives 60.
    driven->motor = {30, 100};
    for (const auto& arm : {sprung, driven}) {
        arm->GetComponent<PhysicsBody>()->falls = false;
    }
    engine.StepFrames(120);
    EXPECT_NEAR(AngleOf(*sprung), 40, 2);
    EXPECT_NEAR(AngleOf(*driven), 60, 4);
}

TEST_F(Physics, ADrivenHolderPullsItsChainAlongAndMayBeDestroyed) {
    const auto holder = SceneObject::Create("holder")->AddComponent<PhysicsBody>();
    holder->driven = true;
    const auto arm = AddArm();
    arm->holder = holder;
    for (int step = 0; step < 120; ++step) {
        // Reaches x = 2 at step 60 and then stands still for the arm to settle.
        holder->object().SetPosition({float(std::min(step, 60)) / 30, 0, 0});
        engine.Step();
    }
    EXPECT_NEAR(glm::distance(arm->object().position(), Vec3(2, 0, 0)), 0.3f, 0.03f);
    DestroyNow(holder->object());
    engine.StepFrames(2);
}

TEST_F(Physics, ADraggedAreaLeavesOneSlotBeforeItStaysOnTheNextAndExitsWhenDestroyed) {
    const auto add = [](const char* name, float x) {
        const auto object = SceneObject::Create(name);
        object->AddComponent<UiRect>();
        object->SetPosition({x, 0, 0});
        object->AddComponent<ContactLog>();
        return object->AddComponent<ContactArea>();
    };
    const auto a = add("a", 0);
    const auto b = add("b", 90);
    const auto icon = add("icon", 180);
    icon->moving = true;
    icon->coverage = Vec2(0.1f);
    // One step each: at 180 nothing is touched, at 100 b is, twice, and at 0 b is left before a is
    // reported.
    for (const float x : {180.0f, 100.0f, 100.0f, 0.0f}) {
        icon->object().SetPosition({x, 0, 0});
        engine.Step();
    }
    EXPECT_EQ(icon->GetComponent<ContactLog>()->news, "+b+b-b+a");
    Destroy(icon->object());
    engine.StepFrames(2);
    EXPECT_THAT(a->GetComponent<ContactLog>()->news, testing::EndsWith("+icon-icon"));
    EXPECT_EQ(b->GetComponent<ContactLog>()->news, "+icon+icon-icon");
}

} // namespace
} // namespace drevan
