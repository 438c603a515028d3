/*
 * Draws overlays, scene pictures and render textures through a Painter, then reads the pixels back
 * and compares them with colours worked out by hand or with another way of drawing the same thing.
 * Overlay takes a lambda that runs when the window draws a frame, so several tests change a
 * captured variable between frames to change what is shown. The window is 60 by 80 pixels with y
 * running up, so row 0 is the bottom one. Counts in window.stats() belong to the latest frame and
 * have to be read before the next Draw or Capture.
 */
#include "engine/render/drawing_test.h"

#include "engine/render/held_workers.h"
#include "engine/render/prepared_textures.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"

namespace drevan {
namespace {

using PainterTest = DrawingTest;

TEST_F(PainterTest, BlendsStraightAlphaInEveryMode) {
    const std::pair<BlendMode, Color> cases[] = {{BlendMode::Alpha, {0.75f, 0.25f, 0.25f}},
                                                 {BlendMode::Additive, {1, 0.5f, 0.5f}},
                                                 {BlendMode::Multiply, {0.5f, 0.25f, 0.25f}}};
    for (const auto& [blend, expected] : cases) {
        // The overlays of earlier rounds are not destroyed, so the opaque grey fill also covers
        // what they drew. The mode is captured by value because the lambda outlives the round that
        // made it.
        Overlay([blend](Painter& painter) {
            Fill(painter, kWhole, kGray);
            Fill(painter, kWhole, kRed.WithAlpha(0.5f), {.blend = blend});
        });
        EXPECT_TRUE(Shows(window.Capture(), 5, 5, expected)) << EnumName(blend);
    }
}

TEST_F(PainterTest, TheColourOfTransparentPixelsStaysOutOfEdges) {
    // Opaque red beside fully transparent green. At the middle of the window the filter takes
    // about half of each: weighting colour by alpha before filtering leaves (0.5, 0, 0) over
    // black, while filtering straight colours would give about (0.25, 0.25, 0), a green fringe.
    const Texture edge(Picture{2, 1, {255, 0, 0, 255, 0, 255, 0, 0}});
    Overlay([&](Painter& painter) { Fill(painter, kWhole, kWhite, {.texture = &edge}); });
    EXPECT_TRUE(Shows(window.Capture(), 30, 5, {0.5f, 0, 0}, 0.04f));
}

TEST_F(PainterTest, UploadsATextureOnlyWhenItHasChanged) {
    Texture glyphs(3, 2, TextureFormat::Alpha);
    // With nearest filtering each of the 3 by 2 texels fills a block of 20 by 40 pixels, so (50,
    // 60) shows texel (2, 1), (10, 20) shows texel (0, 0) and (10, 60) shows texel (0, 1), with no
    // blending between them.
    glyphs.filter = TextureFilter::Nearest;
    glyphs.WritePixel(0, 0, kWhite);
    Overlay([&](Painter& painter) { Fill(painter, kWhole, kGreen, {.texture = &glyphs}); });
    EXPECT_TRUE(Shows(window.Capture(), 50, 60, kBlack));
    // Same overlay, untouched texture: the frame has to reuse what the capture before it uploaded.
    window.Draw();
    EXPECT_EQ(window.stats().uploads, 0);

    // Writes one texel after the upload. The checks below want the new texel and the one written
    // earlier, so an update that lost the old contents would fail as well as one that was missed.
    glyphs.Write(2, 1, 1, 1, std::array<uint8_t, 1>{255});
    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 50, 60, kGreen));
    EXPECT_TRUE(Shows(picture, 10, 20, kGreen));
    EXPECT_TRUE(Shows(picture, 10, 60, kBlack));
}

TEST_F(PainterTest, AfterASceneChangeTheGpuKeepsWhatItsFirstFrameDrawsAndRenderTextures) {
    // Pictures from files, whose decoded pixels go once they are uploaded.
    const auto red = Texture::FromFile(EncodePng({1, 1, {255, 0, 0, 255}}));
    const auto green = Texture::FromFile(EncodePng({1, 1, {0, 255, 0, 255}}));
    const Texture* shown = red.get();
    const auto sketch = Overlay([&](Painter& painter) { Fill(painter, kWhole, kWhite, {.texture = shown}); });
    // A Single load would otherwise take the overlay's object with the old scene, and the later
    // frames would draw neither texture.
    Scenes::KeepAcrossScenes(sketch->object());
    // Holds pixels that were drawn, not read from a file, so nothing could bring them back if the
    // scene change let them go. The last check of the test reads them.
    RenderTexture drawnBefore(4, 4);
    window.painter().Blit(*red, &drawnBefore);
    window.Draw();
    shown = green.get();
    window.Draw();
    EXPECT_EQ(window.stats().uploads, 1);

    Scenes::Load("Next", SceneObject::CreateTemplate("content"), SceneMode::Single);
    engine.Step();
    // The first frame of the new scene settles what stays: it draws green, which is kept without
    // an upload, and not red, which is let go.
    window.Draw();
    EXPECT_EQ(window.stats().uploads, 0);
    {
        // Holding the workers makes isDecoding() a steady sign of whether Prepare asked for a
        // decode. With the workers free, red could be finished before the check looked at it.
        HeldWorkers held;
        PreparedTextures::Shared().Prepare(red);
        EXPECT_TRUE(red->isDecoding()) << "let go by the GPU, it is decoded ahead again";
        PreparedTextures::Shared().Prepare(green);
        EXPECT_FALSE(green->isDecoding()) << "the GPU has it";
    }
    shown = red.get();
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kRed));
    EXPECT_EQ(window.stats().uploads, 1) << "uploaded again from its file";
    shown = green.get();
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kGreen));
    EXPECT_EQ(window.stats().uploads, 0) << "kept, since the first frame drew it";
    EXPECT_TRUE(Shows(window.painter().ReadPixels(&drawnBefore), 1, 1, kRed));
}

TEST_F(PainterTest, AfterASceneChangeTheGpuKeepsWhatWaitsToBeSent) {
    const auto waiting = Texture::FromFile(EncodePng({1, 1, {255, 0, 0, 255}}));
    const Texture* shown = waiting.get();
    const auto sketch = Overlay([&](Painter& painter) {
        if (shown) {
            Fill(painter, kWhole, kWhite, {.texture = shown});
        }
    });
    Scenes::KeepAcrossScenes(sketch->object());
    // Puts the picture on the GPU before the scene changes. From here until the load is over it is
    // not drawn, so only its place in the queue can keep it.
    window.Draw();
    shown = nullptr;
    {
        // One still decoding holds back those asked for after it, so the first frame of the scene sends neither.
        HeldWorkers held;
        // Has to be prepared before the waiting picture: the queue sends in order, so this
        // undecoded one at its head blocks the other.
        const auto decoding = Texture::FromFile(EncodePng({1, 1, {0, 255, 0, 255}}));
        PreparedTextures::Shared().Prepare(decoding);
        PreparedTextures::Shared().Prepare(waiting);
        Scenes::Load("Next", SceneObject::CreateTemplate("content"), SceneMode::Single);
        engine.Step();
        window.Draw();
    }
    shown = waiting.get();
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kRed));
    EXPECT_EQ(window.stats().uploads, 0) << "kept while it waited to be sent";
}

TEST_F(PainterTest, NestedMasksAndClipsLimitWhatIsDrawn) {
    Texture leftHalf(Picture{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}});
    leftHalf.filter = TextureFilter::Nearest;
    Overlay([&](Painter& painter) {
        using enum Stencil::Mode;
        // Push raises the stencil from 0 to 1 where the mask is drawn. The right half of the
        // texture is transparent and must leave the stencil alone, so only x below 30 is marked.
        Fill(painter, kWhole, kWhite, {.texture = &leftHalf, .stencil = {Push, 0}, .writesColor = false});
        // Raises 1 to 2 in the upper half, and only inside the first mask, since it pushes from
        // level 1. The red fill that tests for 2 therefore lands on x below 30 and y from 40.
        Fill(painter, {0, 40, 60, 40}, kWhite, {.stencil = {Push, 1}, .writesColor = false});
        Fill(painter, kWhole, kRed, {.stencil = {Test, 2}});
        // Pop takes the same area back from 2 to 1 and must mirror its Push. Without it the green
        // fill, which tests for 1, would be missing from the upper half.
        Fill(painter, {0, 40, 60, 40}, kWhite, {.stencil = {Pop, 2}, .writesColor = false});
        // The clip and the mask both apply: the clip begins at x = 20 and the mask ends at 30,
        // leaving green a strip 10 pixels wide. That is why 19 stays red, 20 turns green and 40
        // stays black.
        Fill(painter, kWhole, kGreen, {.clip = Rect{20, 0, 40, 80}, .stencil = {Test, 1}});
    });
    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 19, 60, kRed));
    EXPECT_TRUE(Shows(picture, 20, 60, kGreen));
    EXPECT_TRUE(Shows(picture, 10, 20, kBlack));
    EXPECT_TRUE(Shows(picture, 40, 60, kBlack));
}

// A render texture laid pixel for pixel, opaque and untinted, is copied; a fade too small to see is drawn, and must
// show the same pixels.
TEST_F(PainterTest, APictureLaidPixelForPixelIsCopiedWithTheSamePixels) {
    const Picture noise = Noise(30, 40);
    const Texture pattern(noise);
    RenderTexture picture(30, 40);
    window.painter().Blit(pattern, &picture);
    RenderTexture copy(30, 40);
    window.painter().Blit(picture, &copy);
    EXPECT_EQ(window.painter().ReadPixels(&copy).pixels, window.painter().ReadPixels(&picture).pixels);

    struct Case {
        const char* what;
        Rect area;
        Color tint;
        std::optional<Rect> clip;
        bool copied;
    };
    // Each of the last three cases breaks one condition for copying: the tint is not fully opaque,
    // the origin is off the pixel grid, or the width of 31 does not match the picture's 30. A clip
    // on whole pixels does not prevent a copy.
    const Case cases[] = {{"whole", {10, 20, 30, 40}, kWhite, {}, true},
                          {"clipped", {10, 20, 30, 40}, kWhite, Rect{15, 25, 10, 10}, true},
                          {"tinted", {10, 20, 30, 40}, kWhite.WithAlpha(0.99f), {}, false},
                          {"half a pixel off", {10.5f, 20, 30, 40}, kWhite, {}, false},
                          {"stretched", {10, 20, 31, 40}, kWhite, {}, false}};
    Material image("UI/ScreenImage");
    // Null until the loop sets it, and the overlay dereferences it, so no frame may be drawn
    // before then.
    const Case* shown = nullptr;
    Overlay([&](Painter& painter) {
        Fill(painter, shown->area, shown->tint,
             {.texture = &picture, .material = &image, .blend = BlendMode::Opaque, .clip = shown->clip});
    });
    for (const Case& each : cases) {
        shown = &each;
        image.Set("_LerpValue", 0.0f);
        const Picture seen = window.Capture();
        // A copy draws no triangles while a drawn rectangle takes two, so the count tells which
        // way was taken even though the pixels are the same.
        EXPECT_EQ(window.stats().triangles, each.copied ? 0 : 2) << each.what;
        image.Set("_LerpValue", 1e-30f);
        const Picture drawn = window.Capture();
        EXPECT_EQ(window.stats().triangles, 2) << each.what;
        EXPECT_EQ(seen.pixels, drawn.pixels) << each.what;
        if (each.copied) {
            // The picture's corner lies at (10, 20), so window pixel (16, 26) shows texel (6, 6).
            // The point also lies inside the clip that starts at (15, 25).
            EXPECT_TRUE(Shows(seen, 16, 26, noise.At(6, 6), 0.01f)) << each.what;
        }
    }
}

// A target shown on the window may be kept with its rows from the top, as the window's are: whatever is drawn into it,
// read from it or copied out of it must look as it would in any other target.
TEST_F(PainterTest, APictureKeptForTheWindowShowsWhatAnyOtherWould) {
    const Picture noise = Noise(15, 20);
    const Texture pattern(noise);
    Material blur("UI/Blur");
    blur.Set("_Size", 10.0f);
    const Material unlit("Unlit");
    Material image("UI/ScreenImage");
    struct Seen {
        Picture drawn;
        Picture copied;
        Picture shrunk;
        Picture backdrop;
        Picture shown;
        Picture clipped;
    };
    // Runs one fixed series of drawing, clearing, blitting and copying on a fresh target and
    // returns what each step showed. The caller compares a run with shownOnWindow off against one
    // with it on, so nothing but the flag may differ between them.
    const auto drawAndShow = [&](bool shownOnWindow) {
        RenderTexture target(30, 40, 24);
        target.shownOnWindow = shownOnWindow;
        Painter& painter = window.painter();
        painter.SetTarget(&target);
        painter.Clear(kRed, true);
        // With the view reset, positions run from -1 to 1 across the target, so the pattern's
        // square from (-1, 0) to (0, 1) covers 15 by 20 pixels at (0, 20), one texel to a pixel.
        painter.view = {};
        Fill(painter, {-1, 0, 1, 1}, kWhite, {.texture = &pattern});
        // The clip is given in view units too: 0.2 to 0.7 across is pixel 18 to 25.5, and -0.9 to
        // -0.5 up is pixel 2 to 10. A clip flipped the wrong way would put the green near the top.
        Fill(painter, {-1, -1, 2, 2}, kGreen, {.clip = Rect{0.2f, -0.9f, 0.5f, 0.4f}});
        // Culled if it were taken to face away.
        painter.Draw(MeshDraw{*Mesh::Square(), 0, unlit, ComposeMatrix({0.5f, 0.5f, 0.5f}, kNoRotation, Vec3(0.5f))});
        Fill(painter, {-1, -0.5f, 2, 0.5f}, kWhite, {.material = &blur});
        // Limits the clear to the 10 by 10 pixels at the top left, which would turn up at the
        // bottom if the area were not converted for a target with its rows from the top.
        painter.SetArea({0, 30, 10, 10});
        painter.Clear(kBlue, false);
        painter.SetTarget(&target);
        Seen seen{.drawn = painter.ReadPixels(&target)};
        RenderTexture copy(30, 40);
        painter.Blit(target, &copy);
        seen.copied = painter.ReadPixels(&copy);
        RenderTexture half(15, 20);
        painter.Blit(target, &half);
        seen.shrunk = painter.ReadPixels(&half);
        const auto backdrop = RenderTexture::Temporary(30, 40);
        // CopyTarget reads from the current target, so it is set again after the blits.
        painter.SetTarget(&target);
        painter.CopyTarget(*backdrop);
        seen.backdrop = painter.ReadPixels(backdrop.get());
        std::optional<Rect> clip;
        // Captures locals by reference, among them the clip, which is empty for the first capture
        // and set for the second.
        const auto sketch = Overlay([&](Painter& painter) {
            Fill(painter, {10, 20, 30, 40}, kWhite,
                 {.texture = &target, .material = &image, .blend = BlendMode::Opaque, .clip = clip});
        });
        seen.shown = window.Capture();
        EXPECT_EQ(window.stats().triangles, 0) << "copied";
        clip = Rect{15, 25, 10, 20};
        seen.clipped = window.Capture();
        // The overlay refers to the target and other locals of this call, so it has to go before
        // they do; the next capture would otherwise draw from dead references.
        DestroyNow(sketch->object());
        return seen;
    };
    const Seen plain = drawAndShow(false);
    const Seen kept = drawAndShow(true);
    // Checks a few points by hand first, since two runs that were wrong in the same way would
    // still match each other.
    EXPECT_TRUE(Shows(plain.drawn, 5, 35, kBlue));
    // The pattern starts at row 20 of the target, so row 25 shows its row 5.
    EXPECT_TRUE(Shows(plain.drawn, 12, 25, noise.At(12, 5), 0.01f));
    EXPECT_TRUE(Shows(plain.drawn, 20, 5, kGreen));
    EXPECT_TRUE(Shows(plain.drawn, 22, 30, kWhite));
    for (const auto& [what, a, b] : {std::tuple("drawn", &plain.drawn, &kept.drawn),
                                     {"copied", &plain.copied, &kept.copied},
                                     {"shrunk", &plain.shrunk, &kept.shrunk},
                                     {"copied behind", &plain.backdrop, &kept.backdrop},
                                     {"shown", &plain.shown, &kept.shown},
                                     {"shown clipped", &plain.clipped, &kept.clipped}}) {
        EXPECT_EQ(a->pixels, b->pixels) << what;
    }
}

// A picture drawn in every frame and laid on all of the window, as the battle's field is, may take what the frame lays
// over it on the window: it then shows what drawing it and those on the window would, and the frame as many draws.
TEST_F(PainterTest, OverlaysDrawnOntoThePictureUnderThemShowAsOnTheWindow) {
    const Texture pattern(Noise(15, 20));
    const Material image("UI/ScreenImage");
    Material blur("UI/Blur");
    blur.Set("_Size", 10.0f);
    const Material unlit("Unlit");
    RenderTexture small(20, 10);
    window.painter().SetTarget(&small);
    window.painter().Clear(kBlue, false);
    const auto camera = AddCamera();
    camera->background = kGray;
    AddSquare({1, 1, 0}, 3, kRed);
    const auto field = std::make_shared<RenderTexture>(60, 80, 24);
    // The camera fills this picture anew in each frame, so overlays taken in one capture do not
    // pile up in the next. It has the window's size and can be laid on it pixel for pixel.
    field->shownOnWindow = true;
    camera->target = field;
    const Rect mask{10, 10, 20, 20};
    Overlay([&](Painter& painter) {
        Fill(painter, kWhole, kWhite, {.texture = field.get(), .material = &image, .blend = BlendMode::Opaque});
        // From here on the overlays cover different kinds of drawing: blending, a stencil mask, a
        // clipped texture, a picture that could itself be copied, a blur that reads what lies
        // behind it, and a mesh.
        Fill(painter, {5, 5, 50, 30}, kBlue.WithAlpha(0.5f));
        Fill(painter, mask, kWhite, {.stencil = {Stencil::Mode::Push, 0}, .writesColor = false});
        Fill(painter, {0, 0, 60, 80}, kGreen.WithAlpha(0.7f), {.stencil = {Stencil::Mode::Test, 1}});
        Fill(painter, mask, kWhite, {.stencil = {Stencil::Mode::Pop, 1}, .writesColor = false});
        Fill(painter, {0, 40, 60, 40}, kWhite, {.texture = &pattern, .clip = Rect{5, 45, 40, 20}});
        Fill(painter, {40, 60, 20, 10}, kWhite, {.texture = &small, .material = &image, .blend = BlendMode::Opaque});
        Fill(painter, {0, 50, 60, 30}, kWhite, {.material = &blur});
        painter.Draw(MeshDraw{*Mesh::Square(), 0, unlit, ComposeMatrix({55, 40, 0}, kNoRotation, Vec3(10, 80, 1))});
    });
    std::vector<Picture> shown;
    std::vector<Picture> held;
    std::vector<int> draws;
    // The order matters to the checks: index 0 is the run where the overlays go on the window,
    // index 1 the run where the picture may take them.
    for (const bool takes : {false, true}) {
        field->takesWindowOverlays = takes;
        shown.push_back(window.Capture());
        draws.push_back(window.stats().draws);
        held.push_back(window.painter().ReadPixels(field.get()));
    }
    EXPECT_EQ(shown[0].pixels, shown[1].pixels);
    EXPECT_EQ(draws[0], draws[1]);
    // Where it took them, the picture holds them as well.
    EXPECT_NE(held[0].pixels, held[1].pixels);
    // The mesh covers x from 50 to 60, yet the picture still shows the camera's grey there, so
    // with the flag off the overlays stayed out of it.
    EXPECT_TRUE(Shows(held[0], 55, 40, kGray));
}

// The window is cleared only once something is drawn into it or read from it, and not at all under a copy that covers
// it: whatever a frame leaves uncovered shows the backdrop, black until set, not what the frame before showed there.
TEST_F(PainterTest, WhatAFrameLeavesUncoveredOnTheWindowShowsTheBackdrop) {
    RenderTexture green(60, 80);
    green.shownOnWindow = true;
    window.painter().SetTarget(&green);
    window.painter().Clear(kGreen, false);
    Material image("UI/ScreenImage");
    // Chooses what the overlay draws: no value fills the window red, a value copies the green
    // picture clipped to it. An empty Rect is still a value, so it copies nothing and leaves the
    // whole window uncovered.
    std::optional<Rect> shown;
    Overlay([&](Painter& painter) {
        if (shown) {
            Fill(painter, kWhole, kWhite,
                 {.texture = &green, .material = &image, .blend = BlendMode::Opaque, .clip = shown});
        } else {
            Fill(painter, kWhole, kRed);
        }
    });
    // Black comes first because it is checked as the default, before SetBackdrop has been called.
    for (const Color backdrop : {kBlack, kBlue}) {
        if (backdrop != kBlack) {
            window.SetBackdrop(backdrop);
        }
        for (const auto& [what, copied, leftIsGreen] : {std::tuple("nothing", std::optional<Rect>{Rect{}}, false),
                                                        {"the left half", Rect{0, 0, 30, 80}, true},
                                                        {"all", kWhole, true}}) {
            // Paints the window red beforehand, so that anything left over from the previous frame
            // would show as red where the backdrop belongs.
            shown.reset();
            EXPECT_TRUE(Shows(window.Capture(), 45, 40, kRed)) << what;
            shown = copied;
            const Picture picture = window.Capture();
            EXPECT_TRUE(Shows(picture, 15, 40, leftIsGreen ? kGreen : backdrop)) << what;
            // The right side is covered only by the full copy, 60 pixels wide; the other two cases
            // leave the backdrop there.
            EXPECT_TRUE(Shows(picture, 45, 40, copied->width == 60 ? kGreen : backdrop)) << what;
        }
    }
}

TEST_F(PainterTest, AnAreaOfATargetIsClearedAndFilledAsTheWholeWouldBe) {
    RenderTexture target(8, 4);
    Painter& painter = window.painter();
    painter.SetTarget(&target);
    painter.Clear(kRed, false);
    painter.SetArea({4, 0, 4, 4});
    painter.Clear(kGreen, false);
    painter.SetArea({4, 2, 4, 2});
    painter.view = {};
    // The view spans the area, not the target: the lower half of an area 2 rows high at row 2 is
    // row 2 alone. Row 3 keeps the green of the clear before it, and columns 0 to 3 stay red.
    Fill(painter, {-1, -1, 2, 1}, kBlue);
    const Picture picture = painter.ReadPixels(&target);
    painter.SetTarget(nullptr);
    for (int y = 0; y < 4; ++y) {
        EXPECT_TRUE(Shows(picture, 3, y, kRed));
        EXPECT_TRUE(Shows(picture, 4, y, y == 2 ? kBlue : kGreen));
        EXPECT_TRUE(Shows(picture, 7, y, y == 2 ? kBlue : kGreen));
    }
}

TEST_F(PainterTest, EveryShaderCompilesInEveryPass) {
    const Texture source(2, 2);
    const Mat4 joint(1);
    Painter& painter = window.painter();
    // Runs over the shader list itself, so a newly listed shader is covered with no change here.
    // Passes go through Blit, then a mesh is drawn with a joint and another fog setting, to use
    // the shader that way too.
    for (const Shader& shader : Shader::All()) {
        const Material material(shader.name);
        for (int pass = 0; pass < shader.passes; ++pass) {
            painter.shading.fog = {1, 0, 0, 0};
            EXPECT_NO_THROW(painter.Blit(source, nullptr, &material, pass));
        }
        painter.shading.fog = {1, 0, 0.1f, 0};
        EXPECT_NO_THROW(painter.Draw(MeshDraw{*Mesh::Square(), 0, material, joint, {&joint, 1}}));
    }
}

TEST_F(PainterTest, BlurWithNoTextureSoftensWhatIsBehind) {
    Material blur("UI/Blur");
    blur.Set("_Size", 30.0f);
    Overlay([&](Painter& painter) {
        Fill(painter, {0, 0, 30, 80}, kWhite);
        // Drawn after the white half, since the blur works on what is already there. It covers
        // only the lower half, so row 60 keeps its sharp edge while row 20 softens. The tolerance
        // of 0.3 still rules out both pure black and pure white.
        Fill(painter, {0, 0, 60, 40}, kWhite, {.material = &blur});
    });
    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 31, 60, kBlack));
    EXPECT_TRUE(Shows(picture, 30, 20, kGray, 0.3f));
    EXPECT_TRUE(Shows(picture, 5, 20, kWhite));
}

TEST(Window, AWideOneIsNarrowedBetweenBars) {
    // Declared before the window, so it is destroyed after it.
    const Engine engine;
    Window window({.width = 200, .height = 80, .offscreen = true});
    // The screen keeps 60 of the 200 pixels, which leaves bars of (200 - 60) / 2 = 70 on each
    // side. Window x 70 is thus screen x 0, and screen x 60 is window x 130. Window y runs down
    // and screen y up, so window y 80 is screen y 0.
    EXPECT_EQ(Screen::size(), Vec2(60, 80));
    EXPECT_EQ(window.WindowToScreen({70, 80}), Vec2(0, 0));
    EXPECT_EQ(window.ScreenToWindow({60, 80}), Vec2(130, 0));
    SceneObject::Create("camera")->AddComponent<Camera>()->background = kRed;
    const Picture picture = window.Capture();
    // The capture holds the screen without its bars, so its first and last columns already show
    // the camera's background.
    EXPECT_EQ(picture.width, 60);
    EXPECT_TRUE(Shows(picture, 0, 0, kRed));
    EXPECT_TRUE(Shows(picture, 59, 79, kRed));
    // Screen's size is static, not a member of this window, so it is set again here rather than
    // left at 60 by 80 for later tests.
    Screen::SetSize(750, 1334);
}

} // namespace
} // namespace drevan
