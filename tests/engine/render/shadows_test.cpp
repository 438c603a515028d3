#include "engine/render/shadows.h"

#include "engine/render/drawing_test.h"

namespace drevan {
namespace {

/// A white wall at z = 2, and a caster that the camera does not see, whose shadow falls two units to the right.
class ShadowsTest : public DrawingTest {
protected:
    ShadowsTest() {
        AddCamera()->layerMask = 1;
        const auto wall = AddSquare({0, 0, 2}, 20, kWhite);
        caster->object().SetLayer(19);
        const auto object = SceneObject::Create("projector");
        object->SetEuler({0, 45, 0});
        shadowCamera = object->AddComponent<Camera>();
        object->AddComponent<ShadowCasters>()->target = caster->object();
        picture = object->AddComponent<ShadowPicture>();
        picture->strength = 1;
        picture->shadowColor = kBlue;
        receiver->projector = object->AddComponent<ShadowProjector>();
        receiver->floor = Mesh::Square();
        receiver->floorObject = wall->object();
    }

    Ref<MeshDrawer> caster = AddSquare({0, 1, 0}, 1, kRed);
    Ref<ShadowReceiver> receiver = SceneObject::Create("receiver")->AddComponent<ShadowReceiver>();
    Ref<Camera> shadowCamera;
    Ref<ShadowPicture> picture;
};

TEST_F(ShadowsTest, FallAlongTheProjectorUnlessSomethingIsSwitchedOff) {
    const Picture shot = window.Capture();
    EXPECT_TRUE(Shows(shot, 50, 50, kBlue));
    EXPECT_TRUE(Shows(shot, 50, 30, kWhite));
    EXPECT_TRUE(Shows(shot, 42, 50, kWhite));

    receiver->projector->ignoreLayers = 1;
    EXPECT_TRUE(Shows(window.Capture(), 50, 50, kWhite));
    receiver->projector->ignoreLayers = ~1;
    picture->GetComponent<ShadowCasters>()->layerMask = 1;
    EXPECT_TRUE(Shows(window.Capture(), 50, 50, kWhite));
    picture->GetComponent<ShadowCasters>()->layerMask = 1 << 19;
    caster->SetEnabled(false);
    EXPECT_TRUE(Shows(window.Capture(), 50, 50, kWhite));
}

TEST_F(ShadowsTest, AreKeptWhileTheirCameraIsOffButNotAcrossUndrawnFrames) {
    shadowCamera->SetEnabled(false);
    window.Draw();
    caster->object().SetPosition({0, -1, 0});
    engine.Step();
    EXPECT_TRUE(Shows(window.Capture(), 50, 50, kBlue));
    engine.StepFrames(2);
    EXPECT_TRUE(Shows(window.Capture(), 50, 30, kBlue));
}

TEST_F(DrawingTest, ABlobShadowIsRound) {
    AddCamera()->background = kWhite;
    AddSquare({0, 0, 0}, 4, kBlack.WithAlpha(0.5f), "Shadow/Blob");
    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 30, 40, kGray));
    EXPECT_TRUE(Shows(picture, 47, 57, kWhite));
}

} // namespace
} // namespace drevan
