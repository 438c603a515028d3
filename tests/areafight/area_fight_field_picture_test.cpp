#include "areafight/manager/area_fight_manager.h"
#include "areafight/scene/area_fight_stage_view.h"
#include "battle/presentation/effects/render_small.h"
#include "engine/effects/lumo_system.h"
#include "engine/render/drawing_test.h"
#include "engine/render/material.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen_scaler.h"
#include "engine/ui/ui_space.h"

namespace drevan {
namespace {

/// The main scene's field in small, on the 60 x 80 window: a camera of its own draws a canvas holding a green stage
/// of 40 x 40 whose middle is 10 below the screen's, and the screen shows that picture under a mask of the stage's
/// size, laid at the middle until the fight is set up.
class AreaFightFieldPicture : public DrawingTest {
protected:
    AreaFightFieldPicture() {
        camera = SceneObject::Create("renderCamera")->AddComponent<Camera>();
        camera->clear = CameraClear::Color;
        camera->background = kBlue;
        camera->layerMask = 0;

        const Ref<SceneObject> fieldCanvas = SceneObject::Create("fieldCanvas");
        fieldCanvas->AddComponent<UiRect>();
        fieldCanvas->SetLayer(8);
        canvas = fieldCanvas->AddComponent<Canvas>();
        canvas->SetSpace(CanvasSpace::Camera);
        canvas->SetCamera(camera);
        stageCenter = Part(*fieldCanvas, "stageCenter", {40, 40}, {0, -10});
        field = Part(*stageCenter, "field", {40, 40}, {0, 0});
        field->AddComponent<Image>()->SetColor(kGreen);

        const Ref<SceneObject> screen = SceneObject::Create("screen");
        screen->AddComponent<UiRect>();
        screen->AddComponent<Canvas>();
        screen->AddComponent<ScreenScaler>()->SetReferenceSize({60, 80});
        mask = Part(*screen, "mask", {40, 40}, {0, 0});
        mask->AddComponent<ClipRect>();
        const Ref<SceneObject> picture = Part(*screen, "picture", {60, 80}, {0, 0});
        picture->AddComponent<RawImage>()->SetMaterial(std::make_shared<Material>("UI/ScreenImage"));
        small = screen->AddComponent<RenderSmall>();
        small->cameraRender = camera;
        small->rawImageScreen = picture->GetComponent<RawImage>();
        small->canvasScaler = screen->GetComponent<ScreenScaler>();
    }

    static Ref<SceneObject> Part(SceneObject& parent, std::string_view name, Vec2 size, Vec2 pos) {
        const Ref<SceneObject> part = SceneObject::Create(std::string(name), parent);
        part->AddComponent<UiRect>()->Place(Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), pos, size);
        return part;
    }

    /// What the field's set-up does.
    void SetUp() override {
        engine.Step();
        AreaFight::AimAsOverlay(*camera, canvas->distance);
        small->targetHeight = 80;
        AreaFight::ShowUnderMask(*small, *mask, *stageCenter);
        camera->layerMask = AreaFightManager::NormalLayerMask;
        engine.Step();
    }

    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<SceneObject> stageCenter;
    Ref<SceneObject> field;
    Ref<SceneObject> mask;
    Ref<RenderSmall> small;
};

TEST_F(AreaFightFieldPicture, TheFieldShowsWhereItStandsAndOnlyInsideTheStagesMask) {
    const Picture shown = window.Capture();
    EXPECT_TRUE(Shows(shown, 30, 30, kGreen)) << "the stage's middle";
    EXPECT_TRUE(Shows(shown, 11, 11, kGreen));
    EXPECT_TRUE(Shows(shown, 48, 48, kGreen));
    EXPECT_TRUE(Shows(shown, 30, 60, kBlack)) << "above the stage the mask leaves the screen's own backdrop";
    EXPECT_TRUE(Shows(shown, 5, 30, kBlack));

    // The close-up's zoom of the field is cut at the stage's edges.
    field->SetLocalScale(Vec3(2));
    engine.Step();
    const Picture zoomed = window.Capture();
    EXPECT_TRUE(Shows(zoomed, 11, 11, kGreen));
    EXPECT_TRUE(Shows(zoomed, 30, 55, kBlack));
    EXPECT_TRUE(Shows(zoomed, 55, 30, kBlack));
}

TEST_F(AreaFightFieldPicture, ThePictureKeepsItsPlaceOverTheScreenUnderTheMask) {
    EXPECT_TRUE(small->rawImageScreen->object().IsWithin(*mask));
    EXPECT_EQ(Vec2(small->rawImageScreen->object().position()), Vec2(30, 40));
    EXPECT_EQ(Vec2(mask->position()), Vec2(30, 30));
    EXPECT_EQ(camera->target->size(), Vec2(60, 80));
}

TEST_F(AreaFightFieldPicture, NothingIsDrawnUntilTheCameraSeesTheFieldsLayer) {
    camera->layerMask = 0;
    engine.Step();
    EXPECT_TRUE(Shows(window.Capture(), 30, 30, kBlue)) << "only the camera's clear";
}

// A touch and an effect over a mark of the field find it where it shows, though another camera draws it.
TEST_F(AreaFightFieldPicture, TouchesAndEffectsMeetTheFieldWhereItShows) {
    const Ref<SceneObject> mark = Part(*field, "mark", {4, 4}, {-10, 10});
    engine.Step();
    EXPECT_TRUE(RectContains(*mark, {20, 40}, camera.get()));
    EXPECT_FALSE(RectContains(*mark, {30, 30}, camera.get()));

    const Ref<Camera> effects = AddCamera();
    const Vec3 point = LumoSystem::PointOver(*mark, *effects);
    const Vec3 seen = effects->WorldToScreen(point);
    EXPECT_NEAR(seen.x, 20, 0.01f);
    EXPECT_NEAR(seen.y, 40, 0.01f);
}

} // namespace
} // namespace drevan
