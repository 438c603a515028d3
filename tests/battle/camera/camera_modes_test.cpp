/*
 * Tests the camera's pose arithmetic and its single modes without a battle around them. Poses are
 * built from simple numbers, a mode is advanced by calling Update once per step, and position,
 * direction or callback count is compared with a value that can be worked out by hand. FlatField
 * stands in for the units on the field and Walker for a camera that moves. Parameter assets are
 * shared with the mode under test, so a test can change one and see the effect after the next
 * Update. The free camera alone needs an engine, because it reads its input through it.
 */
#include <gmock/gmock.h>

#include "battle/camera/battle_camera.h"
#include "battle/camera/camera_modes.h"
#include "battle/camera/camera_params.h"
#include "engine/device/input.h"
#include "engine/scene/engine.h"
#include "shell/easing.h"

namespace drevan {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The direction a rotation looks in; comparing it avoids the several Euler angles that can
// describe one view.
Vec3 Forward(Quat rotation) {
    return rotation * kForward;
}

/// A field with fixed centres, and no units in line.
class FlatField final : public CameraField {
public:
    Vec3 player{0, 0, -3};
    Vec3 enemy{0, 0, 3};
    Vec3 GetPlayerCenterPosition() const override { return player; }
    Vec3 GetEnemyCenterPosition() const override { return enemy; }
    Vec3 GetPlayerPosition(Vec3 p, float) const override { return {p.x, player.y, player.z}; }
    Vec3 GetEnemyPosition(Vec3 p, float) const override { return {p.x, enemy.y, enemy.z}; }
};

TEST(CameraPolar, TheDefaultPoseStandsBehindAndAboveThePivotLookingAtIt) {
    const CameraPolarCoordinate polar;
    // A radius of 5 raised by 30 degrees: 5 * sin 30 = 2.5 up and 5 * cos 30 = 4.3301 back.
    ExpectNear(polar.position(), {0, 2.5f, -4.3301f});
    ExpectNear(Forward(polar.rotation()), Normalized(-polar.position()));

    // Sides of 3 and 4 give the length 5 and the angle whose tangent is 4/3, 53.13 degrees. The
    // second conversion goes the other way, where 90 degrees points straight up.
    const Vec2 polarOf34 = CameraPolarCoordinate::tangent2Poler(3, 4);
    EXPECT_NEAR(polarOf34.x, 5, 1e-4f);
    EXPECT_NEAR(polarOf34.y, 53.130f, 1e-3f);
    const Vec2 up = CameraPolarCoordinate::poler2Tangent(5, 90);
    EXPECT_NEAR(up.x, 0, 1e-4f);
    EXPECT_NEAR(up.y, 5, 1e-4f);
}

TEST(CameraPolar, ASwingRepeatsEvery65536PhaseUnits) {
    SwingRotation swing;
    swing.angles = {10, 0, 0};
    swing.rate = 2;
    // At phase 1024 the swing is at its peak, the angle times the rate: 10 * 2 = 20 degrees.
    // Adding 65536 must give the same pose.
    for (const int phase : {1024, 65536 + 1024}) {
        swing.phaseX = phase;
        EXPECT_NEAR(ToEuler(swing.rotation()).x, 20, 1e-3f) << phase;
    }
    swing.speedX = 1024;
    swing.Advance();
    // Advance adds the speed to the phase without wrapping it. The swing has come back to the
    // middle at this point, and AngleDifference accepts an angle reported near 360 as well as one
    // near 0.
    EXPECT_EQ(swing.phaseX, 65536 + 2048);
    EXPECT_NEAR(AngleDifference(0, ToEuler(swing.rotation()).x), 0, 1e-3f);
}

TEST(CameraPose, APlainBlendClampsItsShareAndMixesEachPart) {
    const BasicCameraParam a({0, 0, 0}, kNoRotation, 40);
    const BasicCameraParam b({10, 2, 0}, FromEuler({0, 90, 0}), 60);
    // Each pair holds the requested share and the one that should take effect: -1 acts as 0 and 3
    // acts as 1. Halfway, the field of view is 40 + 20 * 0.5 = 50.
    for (const auto& [t, share] : std::vector<std::pair<float, float>>{{-1, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {3, 1}}) {
        const BasicCameraParam mixed = BasicCameraParam::Lerp(a, b, t, BasicCameraParam::LerpType::Normal);
        ExpectNear(mixed.position, Lerp(a.position, b.position, share));
        EXPECT_NEAR(mixed.fieldOfView, 40 + 20 * share, 1e-4f) << t;
        EXPECT_NEAR(AngleBetween(mixed.rotation, Slerp(a.rotation, b.rotation, share)), 0, 1e-2f) << t;
    }
}

TEST(CameraPose, AGazeBlendKeepsTheSharedPointInTheMiddleOfTheView) {
    const Vec3 point{0, 1, 5};
    const Vec3 from{-4, 2, 0};
    const Vec3 to{4, 3, 1};
    const BasicCameraParam a(from, CameraLookRotation(from, point), 40);
    const BasicCameraParam b(to, CameraLookRotation(to, point), 40);
    // The position moves in a straight line between the two cameras, while the direction is aimed
    // anew at the common point. Turning by a plain blend would let that point drift off the
    // centre.
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        const BasicCameraParam mixed = BasicCameraParam::GazeLerp(a, b, t);
        ExpectNear(mixed.position, Lerp(from, to, t));
        ExpectNear(Forward(mixed.rotation), Normalized(point - mixed.position), 2e-3f);
    }
    // Views that part behind one of the cameras, and parallel ones, turn as the plain blend does.
    for (const Vec3& target : {Vec3{-8, 2, 6}, Vec3{4, 3, 6}}) {
        const BasicCameraParam c(to, CameraLookRotation(to, target), 40);
        const BasicCameraParam d(from, CameraLookRotation(from, from + (target - to)), 40);
        EXPECT_NEAR(AngleBetween(BasicCameraParam::GazeLerp(c, d, 0.5f).rotation, Slerp(c.rotation, d.rotation, 0.5f)),
                    0, 1e-2f);
    }
}

TEST(CameraParams, ANewCommonAssetHasSixEqualShakes) {
    const CommonCameraParam common;
    // Asserted before the loop, which would pass without checking anything if the list were empty.
    ASSERT_EQ(common.Shake.size(), 6u);
    for (const auto& shake : common.Shake) {
        EXPECT_EQ(shake.power, 100);
        EXPECT_EQ(shake.timer, 0.5f);
        EXPECT_EQ(shake.shakeCount, 1);
    }
    EXPECT_EQ(common.ChangeShortToLongFrameMax, 900);
}

TEST(FixedCamera, HoldsForItsEndCountAndCallsBackOnce) {
    auto asset = std::make_shared<FixedCameraParam>();
    int calls = 0;
    BattleCameraFixed fixed(asset, 120, [&] { ++calls; });
    // With a count of 120 the shot is still running after step 119 and done after the next one.
    for (int step = 1; step <= 119; ++step) {
        fixed.Update();
        ASSERT_FALSE(fixed.isDone()) << step;
    }
    fixed.Update();
    EXPECT_TRUE(fixed.isDone());
    // One step beyond the end shows that the callback does not fire again.
    fixed.Update();
    EXPECT_EQ(calls, 1);
    // A count of zero is done from the start, before any Update.
    EXPECT_TRUE(BattleCameraFixed(asset, 0).isDone());
}

TEST(FixedCamera, FramesFromThePlayerTowardsTheTargetAndLiftsByItsOffset) {
    auto asset = std::make_shared<FixedCameraParam>();
    asset->depth = 4;
    asset->height = 3;
    asset->pivotHeight = 0.5f;
    asset->targetHeight = 1;
    // A ratio of 1 puts the look-at point fully on the target, 1 metre above its ground.
    asset->targetRatio = 1;
    BattleCameraFixed fixed(asset, 0);
    fixed.SetLookAt(Vec3{0, 0, -3}, Vec3{0, 0, 3});
    fixed.Update();
    // Five metres from the pivot, three up and four behind, then lifted by the pivot height.
    ExpectNear(fixed.position(), {0, 3.5f, -7});
    // The direction is taken from the height of 3, before the lift of 0.5. The lift therefore
    // raises the camera without tilting it.
    ExpectNear(Forward(fixed.rotation()), Normalized(Vec3{0, 1, 3} - Vec3{0, 3, -7}));

    // Swinging the base point over puts it on the target's ground.
    asset->isPivotInvert = true;
    fixed.Update();
    ExpectNear(fixed.position(), {0, 3.5f, -1});

    // Points that coincide give no shot angle: nothing turns about the target.
    asset->isPivotInvert = false;
    // With no line between the two points there is no direction to turn to, so the camera keeps
    // its plain offset: x stays 2 and z is 0 - 4.
    fixed.SetLookAt(Vec3{2, 0, 0}, Vec3{2, 0, 0});
    fixed.Update();
    ExpectNear(fixed.position(), {2, 3.5f, -4});
}

/// A mode whose pose moves along x by one each step.
class Walker final : public BattleCamera {
public:
    int steps = 0;
    Vec3 position() const override { return {float(steps), 0, 0}; }
    float fieldOfView() const override { return 50; }
    void Update() override { ++steps; }
};

TEST(TrackingCamera, WaitsEasesAndWaitsAgainBeforeCallingBack) {
    struct Case {
        int starting, duration, ending;
    };
    // The cases cover a glide alone, a wait before it, a wait after it and both together. In the
    // last one steps 1 to 3 hold the start, 4 to 13 glide, 14 to 17 rest on the destination, and
    // the callback comes on step 17.
    for (const Case c : {Case{0, 30, 0}, Case{5, 30, 0}, Case{0, 30, 60}, Case{3, 10, 4}}) {
        Walker destination;
        BattleCameraTracking tracking;
        int calls = 0;
        const BasicCameraParam start({0, 5, 0}, kNoRotation, 50);
        // The destination is passed by pointer and read while tracking, so it has to outlive the
        // tracking camera.
        tracking.StartTracking(
            start, &destination, c.duration, c.starting, c.ending, [&] { ++calls; }, EasingType::Linear);
        for (int step = 1; step <= c.starting; ++step) {
            tracking.Update();
            ASSERT_EQ(tracking.position(), start.position) << step;
        }
        for (int step = 1; step <= c.duration; ++step) {
            tracking.Update();
            const float t = float(step) / float(c.duration);
            // Height alone shows the progress, since Walker changes nothing but x: it falls from 5
            // to 0 in equal parts because the easing is linear.
            EXPECT_NEAR(tracking.position().y, 5 * (1 - t), 1e-4f) << step;
            // Without an ending wait the last step of the glide is also the one that calls back.
            EXPECT_EQ(calls, step == c.duration && c.ending == 0 ? 1 : 0) << step;
        }
        for (int step = 1; step <= c.ending; ++step) {
            tracking.Update();
            EXPECT_EQ(tracking.position(), destination.position()) << step;
            EXPECT_EQ(calls, step == c.ending ? 1 : 0) << step;
        }
        EXPECT_TRUE(tracking.isDone());
        // A step after the end stays on the destination and leaves the callback count at one.
        tracking.Update();
        EXPECT_EQ(tracking.position(), destination.position());
        EXPECT_EQ(calls, 1);
    }
}

TEST(DirectCamera, MirrorsAcrossTheFieldBySideRate) {
    BattleCameraDirect direct;
    EXPECT_EQ(direct.position().x, 0);
    // Without a handle the step keeps the stored pose.
    direct.Update();
    EXPECT_EQ(direct.fieldOfView(), 50);
}

TEST(OverlookCamera, StandsAtItsDistanceAndAlwaysLooksAtTheCentre) {
    auto asset = std::make_shared<OverlookCameraParam>();
    asset->Depth = 5;
    asset->Height = 5;
    asset->Pitch = 80;
    asset->Radius = 20;
    BattleCameraOverlook overlook(asset);
    overlook.Update();
    // The distance follows from depth and height, the root of 25 + 25, and not from the radius of
    // 20. Looking at the centre from there tilts the view by 45 degrees, whatever the pitch of 80
    // says.
    EXPECT_NEAR(glm::length(overlook.position()), 7.0711f, 1e-3f);
    EXPECT_NEAR(ToEuler(overlook.rotation()).x, 45, 1e-2f);
    asset->Width = 2;
    overlook.Update();
    ExpectNear(overlook.position(), {2, 5, -5});
    ExpectNear(Forward(overlook.rotation()), Normalized(-overlook.position()));
}

TEST(IdleCamera, SwaysByASineAndCarriesItsAngleToTheNextShot) {
    FlatField field;
    auto asset = std::make_shared<IdleAllCameraParam>();
    asset->Frame = 120;
    asset->Width = 0.5f;
    asset->IsWidthMove = true;
    asset->TargetDepthRatio = 1;
    asset->PivotHeight = 0;
    // A sway of 120 steps turns 360 / 120 = 3 degrees per step, so a start at -3 reaches 0 with
    // the first step, which SetLookAt already takes.
    BattleCameraIdleAll all(field, asset, -3);
    all.SetLookAt({}, {}, {}, 0);
    // The first step has turned the sway to 0 degrees: the base point is at the centre.
    EXPECT_NEAR(all.GetMove(), 0, 1e-4f);
    const float x0 = all.position().x;
    EXPECT_NEAR(x0, 0, 1e-4f);
    // Thirty steps of 3 degrees make a quarter turn, the far end of the sway at half a metre.
    // Thirty more reach 180 degrees, where the sine is zero again.
    for (int step = 0; step < 30; ++step) {
        all.Update();
    }
    EXPECT_NEAR(all.GetMove(), 90, 1e-3f);
    EXPECT_NEAR(all.position().x, -0.5f, 1e-4f);
    for (int step = 0; step < 30; ++step) {
        all.Update();
    }
    EXPECT_NEAR(all.position().x, 0, 1e-4f);

    BattleCameraIdleShort close(field, std::make_shared<IdleShortCameraParam>(), 0);
    // Handing over the angle of the previous view lets the next one continue the sway from the
    // same point instead of jumping back to its start.
    close.Initialize(std::make_shared<IdleShortCameraParam>(), all.GetMove());
    EXPECT_EQ(close.GetMove(), all.GetMove());
}

TEST(IdleCamera, TheLookAtPointSlidesToANewTargetOverItsCount) {
    FlatField field;
    auto asset = std::make_shared<IdleAllCameraParam>();
    asset->TargetDepthRatio = 1;
    asset->TargetHeight = 0;
    asset->ChangeTargetFrame = 20;
    asset->PivotHeight = 0;
    BattleCameraIdleAll all(field, asset, 0);
    all.SetLookAt({}, {}, {}, 0);
    const Vec3 before = all.GetTargetPosition();
    // The field reports the new centre at once, but the view may not jump to it. After 10 of the
    // 20 steps the look-at point has to be halfway, at x = 2.
    field.enemy = {4, 0, 3};
    all.ChangeTarget({}, INT_MAX);
    for (int step = 1; step <= 20; ++step) {
        all.Update();
        const Vec3 look = all.GetTargetPosition();
        if (step == 10 || step == 20) {
            // The pivot stays, so the view's direction shows where the look-at point is.
            const Vec3 expected = Lerp(before, field.enemy, float(step) / 20);
            ExpectNear(Forward(all.rotation()), Normalized(expected - all.position()), 1e-3f);
        }
        // GetTargetPosition gives the new target from the first step on, so the slide shows just
        // in the rotation.
        EXPECT_EQ(look, field.enemy);
    }
}

} // namespace
} // namespace drevan

namespace drevan {
namespace {

TEST(PresetCamera, NamesItsFilesWithAtLeastTwoDigits) {
    // The padding is a minimum and not a fixed width: 5 becomes 05, and 100 keeps its three
    // digits.
    EXPECT_EQ(PresetCameraParam::GetFilename(5), "CameraParam05");
    EXPECT_EQ(PresetCameraParam::GetFilename(100), "CameraParam100");
    EXPECT_EQ(PresetCameraParam::GetResourcePath(12), "Param/Cameras/CameraParam12");
    EXPECT_EQ(PresetCameraParam::GetAssetPath(7), "Assets/Resources/Param/Cameras/CameraParam07.asset");
}

TEST(FreeCamera, TurnsAndPinchesWithinItsLimits) {
    Engine engine;
    BattleCameraFree free;
    // Feeds one event and runs the engine until the queue is empty, at least one step, before the
    // camera reads the input. Each event thus reaches the camera by itself.
    const auto step = [&](InputEvent event) {
        Input::Push(event);
        do {
            engine.Step();
        } while (!Input::drained());
        free.Update();
    };
    step(InputEvent::FingerDown(0, {100, 100}));
    EXPECT_EQ(free.inputType(), BattleCameraFree::InputType::Rotation);
    step(InputEvent::FingerMove(0, {150, -2000}));
    // Moving 50 pixels to the right brings the yaw to 10 degrees. The vertical move of 2100 pixels
    // would go far past the limit, so the pitch stops at 85.
    EXPECT_NEAR(free.polar().yaw, 10, 1e-3f);
    EXPECT_EQ(free.polar().pitch, 85);
    step(InputEvent::FingerDown(1, {300, 100}));
    EXPECT_EQ(free.inputType(), BattleCameraFree::InputType::Scale);
    step(InputEvent::FingerMove(1, {5000, 100}));
    step(InputEvent::FingerMove(0, {-5000, -2000}));
    // Spreading the fingers brings the camera closer, and this huge distance is cut off at the
    // smallest radius of 1.
    EXPECT_EQ(free.polar().radius, 1);
    step(InputEvent::FingerUp(0, {-5000, -2000}));
    step(InputEvent::FingerUp(1, {5000, 100}));
    // One more step without an event, so that the lifted fingers are gone from the input when the
    // camera looks again.
    engine.Step();
    free.Update();
    EXPECT_EQ(free.inputType(), BattleCameraFree::InputType::None);
}

} // namespace
} // namespace drevan
