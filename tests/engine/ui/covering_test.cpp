/*
 * Checks that what lies behind an opaque picture filling the screen is left out of a frame, and
 * that nothing is left out once the picture may let something show. The fixture gives each layer a
 * colour of its own, records the painter's calls for a frame and tells from the colours which
 * layers were drawn. The same scene is then tried with the backdrop kept in a cached layer, whose
 * result depends on how many frames have passed, and with a table of small changes that each spoil
 * the cover.
 */
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/cached_layer.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/masks.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recording_painter.h"

#include <algorithm>
#include <functional>
#include <string>

namespace drevan {
namespace {

// Drawn() tells the layers apart by these colours alone, so they must stay different from one
// another.
constexpr Color kTeal = Color::FromBytes(0, 128, 128, 255);
constexpr Color kPlum = Color::FromBytes(128, 0, 128, 255);
constexpr Color kOlive = Color::FromBytes(128, 128, 0, 255);
constexpr Color kRust = Color::FromBytes(170, 60, 20, 255);
constexpr Color kMoss = Color::FromBytes(60, 110, 40, 255);
constexpr Color kSand = Color::FromBytes(210, 190, 140, 255);

/// A home screen as the game builds it: a backdrop picture on the back canvas, the menu on one in front, another
/// overlay behind both, and cameras behind everything, one of them drawing into a texture.
class Covering : public CanvasFixture {
public:
    Covering() {
        // Between the overlay below at -1 and the menu at 10.
        canvas->order = 0;
        AddBox(canvas, {100, 100, 200, 200}, kRust); // before the backdrop on its own canvas
        // A clip wider than the screen cuts nothing that shows.
        holder = Add<ClipRect>(canvas, {-200, -200, 1150, 1734});
        // On the canvas this spans x -125 to 875 and y 0 to 1334: 125 units to spare at the sides,
        // none above and below.
        backdrop = Add<RawImage>(holder, {75, 200, 1000, 1334});
        backdrop->SetTexture(Solid(Color::FromBytes(30, 40, 90, 255)));
        // The tint, not the texture's colour, is what marks the backdrop in the recorded calls. It
        // is opaque, as a cover must be.
        backdrop->SetColor(kTeal);
        AddBox(canvas, {0, 0, 750, 1334}, Color(0, 0, 0, 0.4f)); // its shade

        menu = NewCanvas();
        menu->order = 10;
        // Too low to cover anything whole, so what it hides has no part in the results.
        AddBox(menu, {0, 0, 750, 100}, kSand);

        const Ref<Canvas> below = NewCanvas();
        below->order = -1;
        AddBox(below, {0, 0, 750, 1334}, kMoss);

        AddBox(CameraCanvas(nullptr), {0, 0, 750, 1334}, kPlum);
        textureCanvas = CameraCanvas(std::make_shared<RenderTexture>(64, 64));
        AddBox(textureCanvas, {0, 0, 750, 1334}, kOlive);
    }
    ~Covering() override { Screen::SetSize(750, 1334); }

    static std::shared_ptr<Texture> Solid(Color color) {
        auto texture = std::make_shared<Texture>(4, 4);
        texture->Fill(color);
        return texture;
    }

    /// A camera-space canvas seen by a camera of its own.
    static Ref<Canvas> CameraCanvas(std::shared_ptr<RenderTexture> target) {
        const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        // Null means the camera draws to the screen.
        camera->target = std::move(target);
        const Ref<Canvas> seen = NewCanvas();
        seen->SetSpace(CanvasSpace::Camera);
        seen->SetCamera(camera);
        return seen;
    }

    /// What the next frame draws, by the names of its colours.
    std::vector<std::string> Drawn() {
        // Each call runs a frame, so the number of calls matters where a cached layer is involved.
        engine.Step();
        RecordingPainter painter;
        DrawFrame(painter);
        // Results come in the order of this table, not of drawing, so expected lists must keep to
        // it as well.
        const std::pair<const char*, Color> named[] = {{"backdrop", kTeal},        {"screen camera", kPlum},
                                                       {"texture camera", kOlive}, {"box before", kRust},
                                                       {"overlay below", kMoss},   {"menu", kSand}};
        std::vector<std::string> drawn;
        for (const auto& [name, color] : named) {
            if (std::ranges::any_of(painter.calls, [&](const auto& call) { return call.Has(color); })) {
                drawn.emplace_back(name);
            }
        }
        return drawn;
    }

    // Public, as are the helpers above, because the changes in kLeaks are plain functions that
    // reach into the fixture.
    Ref<ClipRect> holder;
    Ref<RawImage> backdrop;
    Ref<Canvas> menu;
    Ref<Canvas> textureCanvas;
};

using Names = std::vector<std::string>;
const Names kEverything = {"backdrop", "screen camera", "texture camera", "box before", "overlay below", "menu"};

TEST_F(Covering, WhatAnOpaquePictureCoversWholeIsNotDrawn) {
    // Cameras that draw into textures still draw: what they draw may show elsewhere.
    EXPECT_EQ(Drawn(), (Names{"backdrop", "texture camera", "menu"}));
    // Nor does the canvas in front change that.
    menu->SetEnabled(false);
    EXPECT_EQ(Drawn(), (Names{"backdrop", "texture camera"}));
}

TEST_F(Covering, ABackdropKeptInAPictureCoversAsItWould) {
    // The layer goes through three stages, one a frame: drawn as usual, drawn into its picture,
    // then shown from it, when the backdrop's colour no longer appears. What lies behind stays
    // hidden in all three.
    holder->object().AddComponent<CachedLayer>();
    for (int change = 0; change < 2; ++change) {
        EXPECT_EQ(Drawn(), (Names{"backdrop", "texture camera", "menu"})) << "drawn as usual";
        EXPECT_EQ(Drawn(), (Names{"backdrop", "texture camera", "menu"})) << "drawn into the picture";
        EXPECT_EQ(Drawn(), (Names{"texture camera", "menu"})) << "shown in the backdrop's place";
        // A new texture makes the picture out of date, so the second round has to go through the
        // stages again.
        backdrop->SetTexture(Solid(Color::FromBytes(90, 40, 30, 255)));
    }
}

TEST_F(Covering, TheOverlaysAreMadeReadyOnceTheCamerasIntoTexturesFirstInOrderAreSentOn) {
    // Puts this camera ahead of the other, so its calls can be sent on before the overlays are
    // made ready.
    textureCanvas->camera()->order = -1;
    holder->object().AddComponent<CachedLayer>();
    // Uses up the frame in which the layer is drawn as usual.
    Drawn();
    // This frame draws the backdrop into its picture as the back canvas is made ready.
    engine.Step();
    RecordingPainter painter;
    DrawFrame(painter);
    // The index of the first call that fits, or the number of calls if none does. So a texture
    // camera that was not drawn fails the first check below.
    const auto first = [&](const auto& is) { return std::ranges::find_if(painter.calls, is) - painter.calls.begin(); };
    const auto sent = first([](const auto& call) { return call.sent; });
    EXPECT_LT(first([](const auto& call) { return call.Has(kOlive); }), sent) << "the texture camera";
    EXPECT_GT(first([](const auto& call) { return call.Has(kTeal); }), sent) << "the backdrop's picture";
    EXPECT_FALSE(std::ranges::any_of(painter.calls, [](const auto& call) { return call.Has(kPlum); }))
        << "the screen camera, behind the backdrop made ready after it";
}

// A change to the scene that stops the backdrop from covering the screen, with the words a failing
// test prints for it.
struct Leak {
    const char* what;
    std::function<void(Covering&)> change;
};

// Each entry breaks one condition for covering and leaves the others alone. On a 1334 x 750 screen
// the scale is 750/1334, so the canvas is about 2373 units wide and a picture of 1000 leaves both
// sides open. Moved up by 2, the picture bares the lowest 2 units, as it has none to spare there;
// turned by one degree, it bares corners.
const Leak kLeaks[] = {
    {"a screen wider than the picture", [](Covering&) { Screen::SetSize(1334, 750); }},
    {"a picture with transparent pixels",
     [](Covering& test) { test.backdrop->SetTexture(Covering::Solid(Color(1, 1, 1, 0.99f))); }},
    {"a picture tinted translucent", [](Covering& test) { test.backdrop->SetColor(Color(0, 0.5f, 0.5f, 0.9f)); }},
    {"a picture in a translucent group",
     [](Covering& test) { test.backdrop->object().AddComponent<CanvasGroup>()->SetAlpha(0.5f); }},
    {"a picture moved off an edge", [](Covering& test) { test.backdrop->object().SetLocalPosition(Vec3(0, 2, 0)); }},
    {"a picture turned", [](Covering& test) { test.backdrop->object().SetLocalEuler({0, 0, 1}); }},
    {"a picture within a mask",
     [](Covering& test) {
         // Gives the mask its shape; the mask then hides this image itself.
         test.holder->object().AddComponent<Image>();
         test.holder->object().AddComponent<ShapeMask>()->showGraphic = false;
     }},
};

class CoveringLeaks : public Covering, public testing::WithParamInterface<Leak> {};

TEST_P(CoveringLeaks, EverythingIsDrawnWhereThePictureMayLetItShow) {
    GetParam().change(*this);
    EXPECT_EQ(Drawn(), kEverything) << GetParam().what;
}

TEST_P(CoveringLeaks, NorDoesAPictureOfTheBackdropCoverThere) {
    holder->object().AddComponent<CachedLayer>();
    // The layer has drawn once before the change, so the change meets a layer already on its way
    // to a picture.
    Drawn();
    GetParam().change(*this);
    Names everythingBut = kEverything;
    std::erase(everythingBut, "backdrop"); // shown from its picture
    // Two frames, so both the making of the picture and its showing are checked: in neither may
    // the layers behind be missing.
    for (int frame = 0; frame < 2; ++frame) {
        Names drawn = Drawn();
        std::erase(drawn, "backdrop"); // drawn into the picture in the first frame
        EXPECT_EQ(drawn, everythingBut) << GetParam().what << ", frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CoveringLeaks, testing::ValuesIn(kLeaks));

} // namespace
} // namespace drevan
