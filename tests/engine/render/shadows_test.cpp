/*
 * Renders small scenes and reads single pixels back to check where projected shadows fall, when
 * they vanish and how long they are kept. The fixture links a caster, a projector object with its
 * own camera and picture, and a receiver that joins the projection to the wall; tests then switch
 * off or double parts of that chain. Shadow cells, which hand out squares of shared sheets, are
 * also tested without drawing.
 */
#include "engine/render/shadows.h"

#include "engine/render/drawing_test.h"

namespace drevan {
namespace {

/// A white wall at z = 2, and a caster that the camera does not see, whose shadow falls two units to the right.
class ShadowsTest : public DrawingTest {
protected:
    ShadowsTest() {
        // Bit 0 alone: the wall is seen, but the caster, on layer 19, would need bit 19.
        AddCamera()->layerMask = 1;
        const auto wall = AddSquare({0, 0, 2}, 20, kWhite);
        caster->object().SetLayer(19);
        const auto object = SceneObject::Create("projector");
        // At 45 degrees the shadow moves one unit right per unit of depth. The wall at z = 2 takes
        // it at x = 2, and with ten pixels to a unit that is 30 + 20 = 50.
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
    // Every layer but 0 is ignored, so the wall receives again and the next white comes from the
    // casters' mask alone.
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
    // Two steps with no draw between them: the kept picture gives way to one of the moved caster,
    // though the shadow camera is still off.
    engine.StepFrames(2);
    EXPECT_TRUE(Shows(window.Capture(), 50, 30, kBlue));
}

TEST_F(ShadowsTest, PicturesOfOneSizeShareATextureEachInASquareOfItsOwn) {
    const auto lower = AddSquare({0, -2, 0}, 1, kRed);
    lower->object().SetLayer(19);
    const auto object = SceneObject::Create("second projector");
    object->SetEuler({0, 45, 0});
    object->AddComponent<Camera>();
    object->AddComponent<ShadowCasters>()->target = lower->object();
    const auto second = object->AddComponent<ShadowPicture>();
    second->strength = 1;
    second->shadowColor = kGreen;
    const auto secondReceiver = SceneObject::Create("second receiver")->AddComponent<ShadowReceiver>();
    secondReceiver->projector = object->AddComponent<ShadowProjector>();
    secondReceiver->floor = Mesh::Square();
    secondReceiver->floorObject = receiver->floorObject;

    const Picture shot = window.Capture();
    EXPECT_EQ(picture->texture(), second->texture());
    EXPECT_NE(picture->pixels(), second->pixels());
    EXPECT_TRUE(Shows(shot, 50, 50, kBlue));
    EXPECT_TRUE(Shows(shot, 50, 20, kGreen));
    EXPECT_TRUE(Shows(shot, 50, 35, kWhite));
}

TEST(ShadowCell, TakesAFreeSquareOfASheetOfItsSizeAndGivesItBack) {
    ShadowCell first;
    ShadowCell second;
    first.Take(16);
    second.Take(16);
    EXPECT_EQ(first.texture(), second.texture());
    EXPECT_EQ(first.texture()->width(), 64);
    EXPECT_NE(first.pixels(), second.pixels());
    const Rect freed = first.pixels();
    first.Release();
    EXPECT_EQ(first.texture(), nullptr);
    // A copy holds no square, or two cells would give back the same one.
    ShadowCell third = second;
    EXPECT_EQ(third.texture(), nullptr);
    third.Take(16);
    EXPECT_EQ(third.pixels(), freed);

    ShadowCell larger;
    larger.Take(256);
    EXPECT_NE(larger.texture(), second.texture());
    EXPECT_EQ(larger.pixels(), (Rect{0, 0, 256, 256}));
    // Sixteen squares of 16 fill a sheet, and a square moves with its cell: the seventeenth begins another.
    std::vector<ShadowCell> more;
    // With second and third, 14 more make 16, four by four in 64 pixels. Cells copied as the
    // vector grows would arrive empty, leaving free squares for beyond to take.
    for (int count = 0; count < 14; ++count) {
        more.emplace_back().Take(16);
        EXPECT_EQ(more.back().texture(), second.texture());
    }
    ShadowCell beyond;
    beyond.Take(16);
    EXPECT_NE(beyond.texture(), second.texture());
}

TEST_F(DrawingTest, ABlobShadowIsRound) {
    AddCamera()->background = kWhite;
    AddSquare({0, 0, 0}, 4, kBlack.WithAlpha(0.5f), "Shadow/Blob");
    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 30, 40, kGray));
    // Still inside the drawn square, but 17 pixels across and 17 up from its centre is about 24
    // away, beyond the circle's radius of 20.
    EXPECT_TRUE(Shows(picture, 47, 57, kWhite));
}

} // namespace
} // namespace drevan
