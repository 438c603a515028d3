/*
 * Checks how a canvas maps its units to the screen and which graphics a screen point reaches. Each
 * test builds a small tree on the fixture's canvas, changes the screen, space, order, masks or
 * groups, and asks again, often without a frame in between. A canvas unit is one pixel except
 * where a test resizes the screen.
 */
#include "engine/animation/keys.h"
#include "engine/animation/target.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/masks.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_space.h"

namespace drevan {
namespace {

class CanvasTest : public CanvasFixture {
protected:
    // The screen's size is static and outlasts the fixture, so without this a resized screen would
    // carry over into the next test.
    ~CanvasTest() override { Screen::SetSize(750, 1334); }

    static std::vector<Graphic*> HitsAt(Vec2 point) {
        std::vector<Graphic*> hits;
        for (const PlacedGraphic& placed : GraphicsAt(point)) {
            hits.push_back(placed.graphic);
        }
        return hits;
    }

    static Ref<Camera> NewCamera() {
        const Ref<SceneObject> object = SceneObject::Create("Camera");
        // Off the origin and turned, so code that confuses world axes with the canvas's own gives
        // wrong points.
        object->SetPosition({3, 4, -5});
        object->SetEuler({20, 30, 0});
        return object->AddComponent<Camera>();
    }
};

using Hits = std::vector<Graphic*>;

TEST_F(CanvasTest, ExpandsTheReferenceSizeToTheScreen) {
    Screen::SetSize(500, 667);
    engine.Step();
    // The smaller of 500/750 and 667/1334 is the scale, 0.5, so the canvas is 1000 x 1334 units
    // and the box below halves on the screen.
    EXPECT_EQ(canvas->object().rect()->size(), Vec2(1000, 1334));
    EXPECT_EQ(ScreenBounds(AddBox(canvas, {100, 200, 50, 50})->object()), (Rect{50, 100, 25, 25}));

    canvas->GetComponent<ScreenScaler>()->SetReferenceSize({750, 2668});
    // Now 667/2668 = 0.25 is the smaller. No frame runs before this check, so the new size has to
    // be there at once.
    EXPECT_EQ(canvas->object().rect()->size(), Vec2(2000, 2668));
}

TEST_F(CanvasTest, AnOffsetOnTheScreenMovesByWholePixels) {
    // About 0.6 pixels a unit: an arrow that bobs by a fraction of a pixel a frame stays where it was.
    Screen::SetSize(450, 800);
    engine.Step();
    const Ref<Image> arrow = AddBox(canvas, {100, 200, 20, 20});
    const animation::Keys keys{.keys = {{}}, .words = {}, .width = 2};
    const animation::Channel channel{"Part", animation::Property::Offset, {}, &keys, 0};
    std::optional<animation::Target> target = animation::Target::Find(canvas->object(), channel);
    ASSERT_TRUE(target);
    const float home = arrow->object().rect()->anchoredPosition().y;
    // The scale is 800/1334, so 0.9 units are 0.54 pixels and round to 1, while 14 are 8.4 and
    // round to 8. Each offset counts from home: were they added up, 1.6 would end at 2 pixels.
    for (const auto& [offset, pixels] : {std::pair{0.4f, 0.0f}, {0.9f, 1.0f}, {1.6f, 1.0f}, {14.0f, 8.0f}}) {
        target->Write(Vec4(0, offset, 0, 0));
        EXPECT_NEAR((arrow->object().rect()->anchoredPosition().y - home) * canvas->scale(), pixels, 1e-4) << offset;
    }
}

TEST_F(CanvasTest, ScreenPointsReachFlattenedRectanglesInEverySpace) {
    const Ref<Image> box = AddBox(canvas, {100, 200, 80, 40});
    // The zero depth leaves the object's matrix without an inverse, so the point has to be found
    // in the rectangle's plane. The box now covers x 60 to 220 and y 210 to 230 about its centre
    // (140, 220).
    box->object().SetLocalScale({-2, 0.5f, 0});
    const Ref<Camera> camera = NewCamera();
    // In turn: camera space without a camera, through a perspective one, and through an
    // orthographic one.
    for (const int setup : {0, 1, 2}) {
        canvas->SetSpace(CanvasSpace::Camera);
        canvas->SetCamera(setup == 0 ? nullptr : camera);
        camera->orthographic = setup == 2;
        engine.Step();

        const std::optional<Vec2> local = ScreenToLocal(box->object(), {160, 225}, UiCameraOf(box->object()));
        ASSERT_TRUE(local) << setup;
        // The point lies (20, 5) from the centre; divided by the scale (-2, 0.5) that is (-10,
        // 10).
        EXPECT_LT(glm::distance(*local, Vec2(-10, 10)), 0.1f) << setup;
        EXPECT_EQ(HitsAt({215, 225}), Hits{box.get()}) << setup;
        EXPECT_EQ(HitsAt({160, 235}), Hits{}) << setup;
    }
    // With no width the rectangle is a line, and even its centre has no local point.
    box->object().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(ScreenToLocal(box->object(), {140, 220}, camera.get()));
}

TEST_F(CanvasTest, HitsComeFrontFirst) {
    const Rect place{0, 0, 100, 100};
    const Ref<Canvas> nested = Add<Canvas>(canvas, place);
    nested->ownOrder = true;
    nested->order = 5;
    const Ref<Image> raised = AddBox(nested, place);
    const Ref<Image> parent = AddBox(canvas, place);
    const Ref<Image> child = AddBox(parent, place);
    AddText(child, place, "labels let pointers through");

    const Ref<Canvas> behind = NewCanvas();
    // The high order does not help it: a canvas seen by a camera lies behind the overlays.
    behind->order = 99;
    behind->SetSpace(CanvasSpace::Camera);
    behind->SetCamera(NewCamera());
    const Ref<Image> far = AddBox(behind, place);
    EXPECT_EQ(HitsAt({50, 50}), (Hits{raised.get(), child.get(), parent.get(), far.get()}));

    // Without its own order the nested canvas takes its place in the tree, where it was added
    // before the parent box and so lies behind it.
    nested->ownOrder = false;
    child->object().SetActive(false);
    behind->SetEnabled(false);
    EXPECT_EQ(HitsAt({50, 50}), (Hits{parent.get(), raised.get()}));
}

TEST_F(CanvasTest, MasksAndGroupsLimitHits) {
    const Ref<ClipRect> window = Add<ClipRect>(canvas, {0, 0, 100, 100});
    const Ref<Image> box = AddBox(window, {50, 0, 100, 100});
    EXPECT_EQ(HitsAt({120, 50}), Hits{});
    EXPECT_EQ(VisibleScreenBounds(box->object()), (Rect{50, 0, 50, 100}));
    // What the box draws beyond its own rectangle is cut by the same mask.
    EXPECT_EQ(VisibleScreenPart(box->object(), {-20, 40, 60, 10}), (Rect{0, 40, 40, 10}));
    // This part starts where the window ends, at x 100, so nothing is left of it.
    EXPECT_EQ(VisibleScreenPart(box->object(), {100, 40, 60, 10}), std::nullopt);
    box->SetClippable(false);
    EXPECT_EQ(HitsAt({120, 50}), Hits{box.get()});

    const Ref<CanvasGroup> outer = window->object().AddComponent<CanvasGroup>();
    const Ref<CanvasGroup> inner = box->object().AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    outer->blocksInput = false;
    inner->SetAlpha(0.5f);
    // Alphas multiply down the tree: 0.5 * 0.5.
    EXPECT_EQ(EffectiveGroup(box->object()).alpha, 0.25f);
    EXPECT_EQ(HitsAt({70, 50}), Hits{});
    // Cuts the box off from the outer group, whose blocksInput had let the pointer through.
    inner->ignoreParents = true;
    EXPECT_EQ(HitsAt({70, 50}), Hits{box.get()});
}

} // namespace
} // namespace drevan
