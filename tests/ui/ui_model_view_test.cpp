/*
 * Draws a small canvas for real and reads pixels back to check how UIModelView shows meshes within
 * the user interface. The fixture wires the view to a panel of models and to a camera; a test then
 * adds squares on a layer, steps the engine so that the view takes notice, and captures the
 * window. Colours tell the parts apart: green is a model, blue the backdrop seen through the view.
 */
#include "engine/render/drawing_test.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "ui/widgets/ui_model_view.h"

namespace drevan {
namespace {

/// An overlay canvas of the window's 60 x 80 pixels: a blue backdrop, a panel of models, and the view over both.
class UIModelViewTest : public DrawingTest {
protected:
    UIModelViewTest() {
        const Ref<SceneObject> root = SceneObject::Create("canvas");
        root->AddComponent<UiRect>();
        root->AddComponent<Canvas>();
        // The backdrop is made first and the picture last, so that the view lies over the blue and
        // a blue pixel proves it transparent there.
        Part(*root, "backdrop")->AddComponent<Image>()->SetColor(kBlue);
        models = Part(*root, "models");
        const Ref<SceneObject> picture = Part(*root, "picture");
        picture->AddComponent<RawImage>();
        view = picture->AddComponent<UIModelView>();
        view->models = models;
        view->camera = SceneObject::Create("camera", *picture)->AddComponent<Camera>();
    }

    static Ref<SceneObject> Part(SceneObject& parent, std::string_view name) {
        const Ref<SceneObject> part = SceneObject::Create(std::string(name), parent);
        // Anchors from 0 to 1 with no offset stretch the part over its whole parent.
        part->AddComponent<UiRect>()->Place(Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
        return part;
    }

    /// A green square on a panel of its own, at a place on the screen, in pixels from the lower left.
    Ref<MeshDrawer> AddModel(Vec2 place, int layer) {
        const Ref<MeshDrawer> square = AddSquare(Vec3(0), 10, kGreen);
        square->object().SetParent(*models);
        // The position is set after the parent, so that the place on the screen holds whatever the
        // change of parent did to it.
        square->object().SetPosition(Vec3(place, 0));
        square->object().SetLayer(layer);
        return square;
    }

    Ref<SceneObject> models;
    Ref<UIModelView> view;
};

TEST_F(UIModelViewTest, AModelOfTheLayerShowsWhereItsPanelPutsItOverWhatIsBehind) {
    const Ref<MeshDrawer> model = AddModel({15, 50}, 18);
    engine.Step();
    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 15, 50, kGreen));
    EXPECT_TRUE(Shows(picture, 45, 20, kBlue)) << "the rest of the picture lets the canvas show through";
    EXPECT_TRUE(Shows(picture, 15, 60, kBlue));

    // Moved by its holder, it is seen where it went.
    model->object().SetPosition(Vec3(40, 20, 0));
    engine.Step();
    EXPECT_TRUE(Shows(window.Capture(), 40, 20, kGreen));
}

TEST_F(UIModelViewTest, WithNoModelOfTheLayerShownTheCameraAndThePictureRest) {
    // This square differs from the next one in its layer alone, so the layer decides what the view
    // shows.
    AddModel({15, 50}, 0);
    engine.Step();
    EXPECT_FALSE(view->camera->enabled()) << "a mesh on another layer is not one of the models";
    EXPECT_TRUE(Shows(window.Capture(), 15, 50, kBlue));

    const Ref<MeshDrawer> model = AddModel({15, 50}, 18);
    engine.Step();
    EXPECT_TRUE(view->camera->enabled());
    EXPECT_TRUE(view->GetComponent<RawImage>()->enabled());

    model->object().SetActive(false);
    // The view reacts during a frame, so the camera and the picture are looked at after a step and
    // not right after SetActive.
    engine.Step();
    EXPECT_FALSE(view->camera->enabled());
    EXPECT_FALSE(view->GetComponent<RawImage>()->enabled());
    EXPECT_EQ(view->camera->target, nullptr) << "the picture is given back";
    EXPECT_TRUE(Shows(window.Capture(), 15, 50, kBlue));
}

} // namespace
} // namespace drevan
