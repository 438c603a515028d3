/*
 * Opens the 3D character viewer over a stage and checks what it changes while open and what it
 * puts back on closing, then checks the weapon physics switch and the two orbiting cameras. The
 * viewer runs as a routine, so the tests step the engine between an action and its check, and they
 * record the load and finish callbacks in a string to prove their order.
 */
#include "assets/sound/sound_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/models/weapon.h"
#include "battle/presentation/springs/weapon_physics_parts.h"
#include "battle/presentation/stage_fixture.h"
#include "battle/presentation/viewer/chara_3d_view_manager.h"
#include "battle/presentation/viewer/chara_3d_view_player.h"
#include "battle/presentation/viewer/model_viewer_camera_controller.h"
#include "engine/archives/missing_assets.h"
#include "shell/shared_objects.h"
#include "units/master/master_data_holder.h"

namespace drevan {
namespace {

using Viewer = StageFixture;

TEST_F(Viewer, ClosingRestoresTheScreenTheMusicAndWhatWasLoadedEvenWithNoMap) {
    Load(Unit(1));
    // Taken after unit 1 is loaded and before the viewer opens, so equality at the end means that
    // the viewer released its own models and kept these.
    const auto models = Models().GetModelList();
    const auto manager = Hub().object().AddComponent<Chara3DViewManager>();
    // With no music before, the viewer's own stops.
    for (const int before : {2, -1}) {
        if (before < 0) {
            Sound().StopBgm();
        } else {
            Sound().PlayBgm(before);
        }
        std::string calls;
        const RoutineHandle open = manager->StartRoutine(manager->LoadAsyncAddCharaViewer(
            {.m_BgmList = {3, -1}}, 9, [&] { calls += "load "; }, [&] { calls += "finish"; }));
        engine.StepFrames(200);
        // The routine is still waiting here: finish comes only after the viewer is closed. The
        // assertion ends the test early because the next lines need the spawned actor.
        ASSERT_EQ(calls, "load ");
        EXPECT_FALSE(field->active());
        EXPECT_TRUE(Scenes::FindComponent<ViewActor>()->isAwakingDisp());
        // The list has two entries, so the third change wraps round to 3. An entry of -1 means
        // silence.
        for (const int music : {3, -1, 3}) {
            Chara3DViewPlayer::Instance().OnChangeBgm();
            EXPECT_EQ(Sound().GetPlayingBGMId(), music);
        }

        Input::PushKeyStroke(Key::Escape);
        engine.StepFrames(80);
        EXPECT_FALSE(open.running());
        EXPECT_EQ(calls, "load finish");
        EXPECT_TRUE(field->active());
        EXPECT_EQ(Sound().GetPlayingBGMId(), before);
        EXPECT_EQ(Models().GetModelList(), models);
    }
}

TEST_F(Viewer, ItClosesByItselfWhenTheModelIsMissing) {
    const auto unit = CharaParam::Create3DViewPlayer(PlayerUnitInfo::CreatePreviewUnit(1, 1, MasterData()));
    // The row is copied before its model is renamed, so the shared master data stays as it was.
    const auto row = std::make_shared<MasterUnitResourceInfo>(*unit->resourceInfo);
    row->modelID = "c9999";
    unit->resourceInfo = row;
    ListenForMissingAssets([](auto) {});
    std::string calls;
    RunToEnd(engine, Hub().object().AddComponent<Chara3DViewManager>()->LoadAsyncAddCharaViewer(
                         {}, unit, [&] { calls += "load "; }, [&] { calls += "finish"; }));
    // Load is never reported for a model that fails, but finish still is, so a caller waiting for
    // the end is not left hanging.
    EXPECT_EQ(calls, "finish");
    EXPECT_TRUE(field->active());
}

TEST_F(Viewer, OneCallTakesThePhysicsOffEveryWeapon) {
    // A unit with an awake form, whose weapons come twice.
    const auto actor = Spawn(Unit(9));
    int winds = 0;
    for (const auto& weapon : actor->weapons) {
        if (weapon) {
            weapon->weaponObject->AddComponent<WeaponPhysicsWind>();
            ++winds;
        }
    }
    ASSERT_GE(winds, 2) << "two weapons show the fault";
    actor->SetDisablePhysics();
    engine.Step();
    // Inactive objects are searched too, or a wind left on a hidden weapon would go unnoticed.
    EXPECT_FALSE(actor->object().GetComponentInTree<WeaponPhysicsWind>(Include::Inactive));
}

TEST_F(Viewer, TheCameraTurnsAtABoundedSpeedAndStaysOutsideTheModel) {
    const auto actor = Spawn(Unit(1));
    const auto camera = SceneObject::Create("Camera");
    camera->SetPosition({0, 1.7f, -4});
    ViewerOrbit orbit(*camera, *actor, {});
    const auto distance = [&] { return glm::distance(camera->position(), actor->transformHead()->position()); };
    const float farthest = distance();
    const float yaw = camera->euler().y;
    // A drag of 25 turns the camera by 10 degrees only, which is the bound for one update.
    orbit.UpdateRotateX(25);
    EXPECT_NEAR(AngleDifference(yaw, camera->euler().y), 10, 0.5f);
    // The starting distance is also the farthest one, so zooming out changes nothing.
    orbit.UpdateZoom(50);
    EXPECT_NEAR(distance(), farthest, 0.1f);
    orbit.UpdateZoom(-50);
    EXPECT_THAT(distance(), testing::AllOf(testing::Gt(0.6f), testing::Lt(2)));
}

TEST(ModelViewerCamera, OrbitsUpToThePoleAndNoFurther) {
    Engine engine;
    const auto camera = SceneObject::Create("Camera");
    camera->SetPosition({0, 0, -5});
    camera->AddComponent<ModelViewerCameraController>()->autoSetup = true;
    Input::Push(InputEvent::FingerDown(0, {300, 900}));
    for (int step = 0; step <= 10; ++step) {
        engine.Step();
        // The finger climbs 50 at a time from 900 to 400, more than enough to reach the pole. The
        // camera stops straight above the centre, still 5 away.
        Input::Push(InputEvent::FingerMove(0, {300, 900 - 50 * step}));
    }
    EXPECT_LT(glm::distance(camera->position(), Vec3(0, 5, 0)), 0.02f);
}

} // namespace
} // namespace drevan
