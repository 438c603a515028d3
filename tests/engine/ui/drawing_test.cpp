#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/canvas_batches.h"
#include "engine/ui/icon.h"
#include "engine/ui/masks.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/prepare_pictures.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recording_painter.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text_lookup.h"
#include "support/expected_errors.h"

namespace drevan {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// The lower left half of its rectangle.
class Wedge : public Graphic {
public:
    uint32_t lastCorner = 2;

private:
    void OnPopulateMesh(UiMesh& mesh, const MeshContext& context) override {
        mesh.AddVertex(context.rect.min(), color());
        mesh.AddVertex({context.rect.x, context.rect.max().y}, color());
        mesh.AddVertex({context.rect.max().x, context.rect.y}, color());
        mesh.AddTriangle(0, 1, lastCorner);
    }
};

/// Draws for real, one pixel to a canvas unit, on black.
class CanvasDrawingTest : public CanvasFixture {
protected:
    CanvasDrawingTest() { AddBox(canvas, {0, 0, 750, 1334}, kBlack); }

    void Draw() {
        engine.Step();
        _shot = std::make_unique<Texture>(window.Capture());
    }

    /// One letter for each point: Red, Green, Blue, White, blacK, or ? for a mixture.
    std::string Seen(std::initializer_list<glm::ivec2> points) const {
        static const std::pair<Color, char> names[] = {
            {kRed, 'R'}, {kGreen, 'G'}, {kBlue, 'B'}, {kWhite, 'W'}, {kBlack, 'K'}};
        std::string seen;
        for (const glm::ivec2& point : points) {
            const auto* name =
                std::ranges::find(names, _shot->PixelAt(point.x, point.y), &std::pair<Color, char>::first);
            seen += name == std::end(names) ? '?' : name->second;
        }
        return seen;
    }

    Color PixelAt(int x, int y) const { return _shot->PixelAt(x, y); }

    std::vector<Color> Shot() const {
        std::vector<Color> pixels;
        for (int y = 0; y < _shot->height(); ++y) {
            for (int x = 0; x < _shot->width(); ++x) {
                pixels.push_back(_shot->PixelAt(x, y));
            }
        }
        return pixels;
    }

    /// How many pixels differ from an earlier shot, and by how much at most in any channel.
    std::pair<int, float> Differences(const std::vector<Color>& earlier) const {
        const std::vector<Color> now = Shot();
        std::pair<int, float> found{0, 0.0f};
        for (size_t i = 0; i < now.size(); ++i) {
            const float most = std::max({std::abs(now[i].r - earlier[i].r), std::abs(now[i].g - earlier[i].g),
                                         std::abs(now[i].b - earlier[i].b), std::abs(now[i].a - earlier[i].a)});
            found.first += most > 0 ? 1 : 0;
            found.second = std::max(found.second, most);
        }
        return found;
    }

    /// Draws the texts glyph by glyph, as words that have changed twice within a second are.
    void DrawGlyphByGlyph(const std::vector<Ref<Text>>& texts) {
        std::vector<std::string> words;
        for (const Ref<Text>& text : texts) {
            words.push_back(text->text());
            text->SetText(words.back() + " ");
        }
        Draw();
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i]->SetText(words[i]);
        }
        Draw();
    }

    int Count(const Rect& area, Color color) const {
        int count = 0;
        for (int y = int(area.y); y < int(area.max().y); ++y) {
            for (int x = int(area.x); x < int(area.max().x); ++x) {
                count += _shot->PixelAt(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }

    /// 12 texels square: a red frame 4 thick around green.
    static std::shared_ptr<Sprite> FramedSprite() {
        auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(12, 12));
        for (int i = 0; i < 144; ++i) {
            sprite->texture->WritePixel(i % 12, i / 12, i % 12 / 4 == 1 && i / 48 == 1 ? kGreen : kRed);
        }
        sprite->border = {4, 4, 4, 4};
        return sprite;
    }

    void ExpectTextSurvivesAFullAtlas(const Ref<Canvas>& crowded);

    Window window{{.offscreen = true}};

private:
    std::unique_ptr<Texture> _shot;
};

TEST_F(CanvasDrawingTest, BoxesHaveCrispSidesAndSmoothCorners) {
    const Ref<Image> box = AddBox(canvas, {100.3f, 100.3f, 200, 100}, kBlue);
    box->radius = 20;
    box->border = 2;
    box->borderColor = kRed;
    Draw();
    EXPECT_EQ(Seen({{99, 150}, {100, 150}, {101, 150}, {102, 150}, {200, 199}, {200, 200}}), "KRRBRK");
    EXPECT_EQ(Seen({{102, 102}, {105, 106}}), "K?");

    box->fillColor = kTransparent;
    box->borderColor = kWhite;
    Draw();
    EXPECT_EQ(Seen({{100, 150}, {200, 150}}), "BK") << "a ring, tinted by the colour";
}

// Each pixel of a box of one colour is lit as far as its centre lies inside the edge, give or take half a pixel, and
// round the corners that edge is the arc itself: on the pixel grid to a level of 255, and turned, where the
// rasteriser samples the corners' picture less exactly, to a sixteenth of a pixel. On the grid a low box takes each
// end from one picture, and a tall one its corners.
TEST_F(CanvasDrawingTest, RoundCornersFollowTheirArcOnTheGridAndOff) {
    struct Case {
        const char* what;
        Rect place;
        float radius;
        float turn;
        int levels;
        /// Of the box alone, on the grid.
        int triangles = 0;
    };
    const Case cases[] = {
        {"a card", {100, 100, 200, 120}, 20, 0, 2, 14},
        {"a card turned a quarter", {100, 100, 200, 120}, 20, 90, 16},
        {"a row of a list", {100, 100, 400, 56}, 10, 0, 2, 6},
        {"a pill of an odd height", {100, 100, 200, 61}, 999, 0, 2, 6},
        {"a pill", {100, 100, 140, 52}, 999, 0, 2, 6},
        {"a small disc", {100, 100, 31, 31}, 999, 0, 2, 4},
        {"a disc", {100, 100, 80, 80}, 999, 0, 2, 8},
    };
    Draw();
    const int background = window.stats().triangles;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<Image> box = AddBox(canvas, test.place, kBlue);
        box->radius = test.radius;
        box->object().SetLocalEuler({0, 0, test.turn});
        Draw();
        const Vec2 half = test.turn == 0 ? test.place.size() / 2.0f : Vec2(test.place.height, test.place.width) / 2.0f;
        const float radius = std::min({test.radius, half.x, half.y});
        int worst = 0;
        for (int y = int(test.place.center().y - half.y) - 2; y < int(test.place.center().y + half.y) + 2; ++y) {
            for (int x = int(test.place.center().x - half.x) - 2; x < int(test.place.center().x + half.x) + 2; ++x) {
                const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - test.place.center()) - (half - radius);
                const float outside =
                    glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
                const int expected = int(std::lround(Clamp01(0.5f - outside) * 255));
                worst = std::max(worst, std::abs(int(std::lround(PixelAt(x, y).b * 255)) - expected));
            }
        }
        EXPECT_LE(worst, test.levels);
        if (test.triangles > 0) {
            EXPECT_EQ(window.stats().triangles - background, test.triangles);
        }
        DestroyNow(box->object());
    }
}

// A box with a border is built from rings of chords, with as few as keep each within a tenth of a pixel of its arc.
// Each pixel is lit as far as its centre lies inside the outer edge, give or take half a pixel, and turns from the
// border's colour to the fill's where it lies the border's width inside it: these boxes come within 20-24 levels of
// that, where chords within a sixth of a pixel came within 31-40; a triangle left out would show as a whole level of
// 255. So whatever the corners: where one has no radius, where the border is thicker than the radius, and where the
// box is hollow.
TEST_F(CanvasDrawingTest, BorderedBoxesFollowTheirArcs) {
    struct Case {
        const char* what;
        Rect place;
        float radius;
        Vec4 corners;
        float border;
        bool hollow;
    };
    const Case cases[] = {
        {"a badge", {100, 100, 32, 32}, 16, Vec4(1), 2, false},
        {"a card", {100.3f, 100.3f, 200, 120}, 20, Vec4(1), 3, false},
        {"a tab, square below", {100, 100, 160, 60}, 24, {1, 1, 0, 0}, 2, false},
        {"a border thicker than its corners", {100, 100, 90, 50}, 4, Vec4(1), 6, false},
        {"a thin ring", {100, 100, 80, 80}, 999, Vec4(1), 1, true},
        {"a large disc", {100, 100, 300, 300}, 999, Vec4(1), 4, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<Image> box = AddBox(canvas, test.place, kBlue);
        box->radius = test.radius;
        box->corners = test.corners;
        box->border = test.border;
        box->borderColor = kRed;
        if (test.hollow) {
            // The fill's colour tints the border.
            box->SetColor(kWhite);
            box->fillColor = kTransparent;
        }
        Draw();
        // The box is put on whole pixels from its lower left corner.
        const Rect place{std::floor(test.place.x), std::floor(test.place.y), test.place.width, test.place.height};
        const Vec2 half = place.size() / 2.0f;
        int worst = 0;
        for (int y = int(place.y) - 2; y < int(place.max().y) + 2; ++y) {
            for (int x = int(place.x) - 2; x < int(place.max().x) + 2; ++x) {
                const Vec2 from = Vec2(x, y) + 0.5f - place.center();
                const float corner = from.y > 0 ? (from.x < 0 ? test.corners[0] : test.corners[1])
                                                : (from.x > 0 ? test.corners[2] : test.corners[3]);
                const float radius = std::min({test.radius * corner, half.x, half.y});
                const Vec2 beyond = glm::abs(from) - (half - radius);
                const float outside =
                    glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
                const float lit = Clamp01(0.5f - outside);
                const float filled = Clamp01(-outside - (test.border - 0.5f));
                const Color seen = PixelAt(x, y);
                const int red = std::abs(int(std::lround(seen.r * 255)) - int(std::lround(lit * (1 - filled) * 255)));
                const int blue =
                    std::abs(int(std::lround(seen.b * 255)) - int(std::lround(test.hollow ? 0 : filled * 255)));
                worst = std::max({worst, red, blue});
            }
        }
        EXPECT_LE(worst, 30);
        DestroyNow(box->object());
    }
}

TEST_F(CanvasDrawingTest, GaugesFillTheirWay) {
    const Ref<Image> gauge = AddBox(canvas, {0, 0, 100, 100});
    // Seen at the top left, top right, bottom right and bottom left.
    const std::tuple<Image::Gauge, float, const char*> cases[] = {
        {Image::Gauge::Right, 0.5f, "WKKW"},      {Image::Gauge::Left, 0.5f, "KWWK"},
        {Image::Gauge::Up, 0.5f, "KKWW"},         {Image::Gauge::Down, 0.5f, "WWKK"},
        {Image::Gauge::Clockwise, 0.25f, "KWKK"}, {Image::Gauge::Counterclockwise, 0.75f, "WKWW"},
        {Image::Gauge::Clockwise, 7, "WWWW"},     {Image::Gauge::Right, NAN, "KKKK"},
    };
    for (const float radius : {0.0f, 999.0f}) {
        for (const auto& [way, amount, seen] : cases) {
            gauge->radius = radius;
            gauge->gauge = way;
            gauge->SetAmount(amount);
            Draw();
            EXPECT_EQ(Seen({{25, 75}, {75, 75}, {75, 25}, {25, 25}}), seen) << EnumName(way) << ' ' << radius;
        }
    }
}

TEST_F(CanvasDrawingTest, SpritesStretchSliceAndKeepTheirShape) {
    const Ref<Image> image = AddBox(canvas, {0, 0, 240, 120});
    image->SetSprite(FramedSprite());
    const auto seen = [&] {
        Draw();
        return Seen({{2, 60}, {40, 60}, {90, 60}, {120, 60}});
    };
    EXPECT_EQ(seen(), "RRGG");
    image->keepAspect = true;
    EXPECT_EQ(seen(), "KKRG");
    image->mode = Image::Mode::Sliced;
    EXPECT_EQ(seen(), "RGGG");
    image->mode = Image::Mode::Tiled;
    image->sprite()->border = {};
    Draw();
    EXPECT_EQ(Seen({{6, 6}, {12, 6}, {18, 6}, {234, 114}}), "GRGG");

    image->sprite()->density = 2;
    image->SetNativeSize();
    EXPECT_EQ(image->object().rect()->size(), Vec2(6));
}

TEST_F(CanvasDrawingTest, AShrunkPictureIsAveraged) {
    // One white column in four: sampling between two others would miss them all.
    const auto stripes = std::make_shared<Texture>(64, 64);
    for (int i = 0; i < 64 * 64; ++i) {
        stripes->WritePixel(i % 64, i / 64, i % 4 == 0 ? kWhite : kBlack);
    }
    Add<RawImage>(canvas, {0, 0, 16, 16})->SetTexture(stripes);
    Draw();
    EXPECT_EQ(Seen({{8, 8}}), "?");
}

TEST_F(CanvasDrawingTest, APictureShowsItsFullSizeLevelOnceADrawShowsItAboveHalf) {
    // Red and blue columns a texel wide, as an atlas page of sprites twice as dense as the canvas.
    const auto columns = std::make_shared<Texture>(64, 64);
    for (int i = 0; i < 64 * 64; ++i) {
        columns->WritePixel(i % 64, i / 64, i % 2 == 0 ? kRed : kBlue);
    }
    columns->filter = TextureFilter::Mipmapped;
    Add<RawImage>(canvas, {0, 0, 32, 32})->SetTexture(columns);
    Draw();
    EXPECT_TRUE(columns->shownAtHalfOrLess());
    EXPECT_EQ(Seen({{10, 10}, {11, 10}}), "??");

    Add<RawImage>(canvas, {100, 0, 64, 64})->SetTexture(columns);
    Draw();
    EXPECT_FALSE(columns->shownAtHalfOrLess());
    EXPECT_EQ(Seen({{110, 10}, {111, 10}, {10, 10}}), "RB?");
}

TEST_F(CanvasDrawingTest, EffectsWorkOnACustomMesh) {
    const Ref<Wedge> wedge = Add<Wedge>(canvas, {100, 100, 100, 100});
    const Ref<DropShadow> shadow = wedge->object().AddComponent<DropShadow>();
    shadow->color = kBlue;
    shadow->offset = {0, -20};
    const Ref<VertexGradient> gradient = wedge->object().AddComponent<VertexGradient>();
    gradient->top = gradient->bottom = kGreen;
    const auto seen = [&] {
        Draw();
        return Seen({{120, 120}, {120, 90}, {190, 190}});
    };
    EXPECT_EQ(seen(), "GBK");
    gradient->SetEnabled(false);
    EXPECT_EQ(seen(), "WBK");
    wedge->SetAlpha(0);
    EXPECT_EQ(seen(), "KKK");

    ExpectedErrors errors;
    wedge->lastCorner = 3;
    wedge->SetAlpha(1);
    EXPECT_EQ(seen(), "KKK") << "a broken mesh is reported, not drawn";
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(CanvasDrawingTest, MasksCutWhatIsBelowThem) {
    const Ref<Image> disc = AddBox(Add<ClipRect>(canvas, {0, 0, 200, 100}), {0, 0, 200, 200}, kBlue);
    disc->radius = 999;
    const Ref<ShapeMask> mask = disc->object().AddComponent<ShapeMask>();
    const Ref<Image> inside = AddBox(disc, {0, 0, 100, 200}, kRed);
    AddBox(canvas, {190, 0, 10, 10}, kGreen);
    const auto seen = [&] {
        Draw();
        return Seen({{50, 50}, {150, 50}, {5, 5}, {50, 150}, {195, 5}});
    };
    EXPECT_EQ(seen(), "RBKKG");
    mask->showGraphic = false;
    EXPECT_EQ(seen(), "RKKKG");
    inside->SetClippable(false);
    EXPECT_EQ(seen(), "RKRRG");
}

TEST_F(CanvasDrawingTest, TagColoursIgnoreTheTextsAlphaButNotItsGroup) {
    const Rect area{0, 0, 400, 100};
    const Ref<Text> text = AddText(canvas, area, "H<color=#00ff00>H</color>");
    text->SetFontSize(60);
    text->object().AddComponent<Outline>()->color = kRed;
    Draw();
    const int outlined = Count(area, kRed);
    EXPECT_GT(Count(area, kWhite), 100);

    text->SetAlpha(0);
    Draw();
    EXPECT_EQ(Count(area, kWhite), 0);
    EXPECT_GT(Count(area, kGreen), 100);
    EXPECT_NEAR(Count(area, kRed), outlined / 2.0, outlined / 10.0);

    text->object().AddComponent<CanvasGroup>()->SetAlpha(0);
    Draw();
    EXPECT_EQ(Count(area, kBlack), 400 * 100);
}

TEST_F(CanvasDrawingTest, TextIsAsSharpThroughACameraAsOnAnOverlay) {
    const Rect area{10.4f, 10.4f, 400, 100};
    AddText(canvas, area, "Sharp 文字")->SetFontSize(40);
    Draw();
    const int solid = Count(area, kWhite);

    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    canvas->SetSpace(CanvasSpace::Camera);
    canvas->SetCamera(camera);
    Draw();
    EXPECT_NEAR(Count(area, kWhite), solid, solid / 20.0);

    // It stays where the camera put it, and is now found by layer.
    canvas->SetSpace(CanvasSpace::World);
    Draw();
    EXPECT_NEAR(Count(area, kWhite), solid, solid / 20.0);
    camera->layerMask = 0;
    Draw();
    EXPECT_EQ(Count(area, kWhite), 0);
}

TEST_F(CanvasDrawingTest, MeshesAreBuiltOnlyWhenDrawnAndChanged) {
    const Ref<Text> text = AddText(canvas, {0, 0, 400, 100}, "Still");
    engine.StepFrames(2);
    EXPECT_EQ(text->meshVersion(), 0u);

    Draw();
    const uint64_t built = text->meshVersion();
    for (const float step : {0.3f, 0.5f, 0.7f}) {
        text->object().rect()->SetAnchoredPosition({300 + step * 100, 50});
        text->object().SetLocalScale(Vec3(1 + step));
        text->SetAlpha(step);
        text->SetTint(kGray);
        Draw();
        EXPECT_EQ(text->meshVersion(), built);
    }
    Draw();
    const uint64_t settled = text->meshVersion();
    EXPECT_NE(settled, built) << "rasterised again for the scale it came to rest at";
    Draw();
    EXPECT_EQ(text->meshVersion(), settled);
    EXPECT_EQ(window.stats().uploads, 0);
}

TEST_F(CanvasDrawingTest, ACopyOfADrawnGraphicBuildsAMeshOfItsOwn) {
    const Ref<Image> box = AddBox(canvas, {100, 600, 200, 200}, kBlue);
    Draw();
    const uint64_t built = box->meshVersion();
    const Ref<Image> copy = Instantiate(box, canvas->object());
    copy->object().rect()->SetAnchoredPosition({500, 700});
    copy->SetColor(kRed);
    Draw();
    EXPECT_EQ(box->meshVersion(), built);
    EXPECT_NE(copy->meshVersion(), built);
    EXPECT_EQ(Seen({{200, 700}, {500, 700}}), "BR");
    box->SetColor(kGreen);
    Draw();
    EXPECT_EQ(Seen({{200, 700}, {500, 700}}), "GR");
}

TEST_F(CanvasDrawingTest, ALongListTakesFewDrawsAndBuildsOnlyWhatShows) {
    const Ref<ClipRect> list = Add<ClipRect>(canvas, {0, 100, 750, 1000});
    const std::shared_ptr<Sprite> sprite = FramedSprite();
    Ref<Text> label;
    for (int i = 0; i < 1000; ++i) {
        const Ref<Image> row = AddBox(list, {0, float(950 - 100 * i), 750, 90}, kBlue);
        row->radius = 16;
        AddBox(row, {10, 10, 70, 70})->SetSprite(sprite);
        AddText(row, {60, 40, 300, 40}, "Row " + std::to_string(i));
        label = AddText(row, {400, 10, 300, 40}, "説明");
    }
    Draw();
    EXPECT_LE(window.stats().draws, 4);
    EXPECT_EQ(label->meshVersion(), 0u);
    EXPECT_EQ(Seen({{15, 965}, {700, 965}, {700, 1099}, {700, 1100}, {700, 99}}), "RBBKK");
}

/// A list in a window from y 400 to 1000, whose rows are 100 apart, blue and green in turn: six show, the seventh
/// and eighth lie below the window but on the screen, and the rest below the screen. Each case makes row 8 or the
/// list's content reach into the window after they have been drawn for a while out of it.
TEST_F(CanvasDrawingTest, WhatComesIntoViewShowsInTheNextFrame) {
    struct List {
        Ref<UiRect> content;
        std::vector<Ref<Image>> rows;
        Ref<Image> badge;
        Ref<Text> note;
    };
    const Rect window{0, 400, 750, 600};
    const auto build = [&] {
        const Ref<ClipRect> clip = Add<ClipRect>(canvas, window);
        List list{.content = Add<CanvasGroup>(clip, {0, 0, 750, 600})->object().rect()};
        for (int i = 0; i < 30; ++i) {
            list.rows.push_back(AddBox(list.content, {0, float(500 - 100 * i), 750, 90}, i % 2 ? kGreen : kBlue));
        }
        list.badge = AddBox(list.rows[8], {10, 10, 50, 50}, kRed);
        list.note = AddText(list.rows[8], {0, 0, 750, 90}, "X");
        list.note->SetAlign(TextAlign::BottomLeft);
        return list;
    };
    std::string table;
    std::string lines = "XXXXXXXXXX";
    for (int i = 1; i < 20; ++i) {
        lines += "\nXXXXXXXXXX";
    }
    const auto seen = [this](glm::ivec2 point, std::string_view expected) {
        return [this, point, expected] { return Seen({point}) == expected; };
    };
    const auto textInWindow = [&] { return Count(window, kWhite) > 200; };
    const auto nothing = [](List&) {};
    struct Case {
        std::string_view what;
        std::function<void(List&)> before;
        std::function<void(List&)> change;
        std::function<bool()> shows;
    };
    const Case cases[] = {
        {"scrolled away and back", [](List& list) { list.content->SetAnchoredPosition({375, -2000}); },
         [](List& list) { list.content->SetAnchoredPosition({375, 300}); }, seen({375, 945}, "B")},
        {"scrolled up", nothing, [](List& list) { list.content->SetAnchoredPosition({375, 600}); },
         seen({375, 445}, "B")},
        {"moved up with the content's rectangle", nothing, [](List& list) { list.content->SetSizeDelta({750, 0}); },
         seen({375, 445}, "B")},
        {"a row that took a canvas of its own out of the list's order, and joins it again as the list scrolls",
         [this](List& list) {
             const Ref<Canvas> own = list.rows[8]->object().AddComponent<Canvas>();
             Draw();
             own->ownOrder = true;
         },
         [](List& list) {
             list.rows[8]->object().GetComponent<Canvas>()->ownOrder = false;
             list.content->SetAnchoredPosition({375, 600});
         },
         seen({30, 430}, "R")},
        {"a child moved in", nothing, [](List& list) { list.badge->object().rect()->SetAnchoredPosition({100, 700}); },
         seen({100, 800}, "R")},
        {"grown", nothing, [](List& list) { list.rows[8]->object().rect()->SetSizeDelta({750, 900}); },
         seen({375, 450}, "B")},
        {"let out of the window's clip", nothing, [](List& list) { list.rows[8]->SetClippable(false); },
         seen({375, 145}, "B")},
        {"a text given lines that overflow its rectangle", nothing, [&](List& list) { list.note->SetText(lines); },
         textInWindow},
        {"an overflowing text aligned the other way by a plain member",
         [&](List& list) {
             list.note->SetText(lines);
             list.note->SetAlign(TextAlign::TopLeft);
         },
         [](List& list) { list.note->SetAlign(TextAlign::BottomLeft); }, textInWindow},
        {"a keyed text whose table gave it lines that overflow",
         [&](List& list) {
             table = "X";
             TextLookup::Install([&](const std::string&) { return table; });
             list.note->SetKey("NOTE");
         },
         [&](List&) {
             table = lines;
             TextLookup::MarkChanged();
         },
         textInWindow},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        List list = build();
        test.before(list);
        Draw();
        Draw();
        EXPECT_FALSE(test.shows());
        test.change(list);
        Draw();
        EXPECT_TRUE(test.shows());
        DestroyNow(list.content->object().parent());
    }
    TextLookup::Install({});
}

TEST_F(CanvasDrawingTest, AClipCutsOnlyAlongTheEdgesThatShow) {
    // A rounded row as wide as the screen reaches half a pixel past both sides, where nothing is seen.
    const Ref<ClipRect> screen = Add<ClipRect>(canvas, {0, 0, 750, 1334});
    const Ref<Image> row = AddBox(screen, {0, 600, 750, 100}, kBlue);
    row->radius = 16;
    Draw();
    const int clipped = window.stats().triangles;
    screen->SetEnabled(false);
    Draw();
    EXPECT_EQ(window.stats().triangles, clipped) << "cut along the edges of the screen";

    const Ref<ClipRect> half = Add<ClipRect>(canvas, {0, 0, 750, 650});
    AddBox(half, {0, 600, 750, 100}, kGreen)->radius = 16;
    Draw();
    EXPECT_EQ(Seen({{375, 640}, {375, 660}}), "GB");
}

TEST_F(CanvasDrawingTest, ReorderingNeverChangesWhatIsOnTop) {
    const std::shared_ptr<Sprite> sprite = FramedSprite();
    Add<RawImage>(canvas, {0, 0, 120, 120})->SetTexture(sprite->texture);
    AddBox(canvas, {0, 0, 60, 30}, kBlue);
    AddBox(canvas, {0, 0, 24, 24})->SetSprite(sprite);
    Draw();
    EXPECT_EQ(Seen({{12, 12}, {40, 12}, {100, 12}}), "GBR");
}

TEST_F(CanvasDrawingTest, StillTextIsDrawnInWholeLinesThatShowWhatItsGlyphsWould) {
    const Ref<Text> tagged =
        AddText(canvas, {20, 1100, 700, 200},
                "Harbour lights <color=#ff8000>at dusk</color>, AVAWAY\n<i>夕暮れの港に灯がともる</i>");
    tagged->SetFontSize(30);
    const Ref<Text> outlined = AddText(canvas, {20, 800, 700, 200}, "Outlined and shadowed 1234567890");
    outlined->object().AddComponent<Outline>()->width = 3;
    outlined->object().AddComponent<DropShadow>()->offset = {4, -4};
    const Ref<Text> small = AddText(canvas, {20, 600, 700, 100}, "Small, finely placed: illicit tiny 0.1");
    small->SetFontSize(13);
    const Ref<Text> turned = AddText(canvas, {100, 200, 500, 100}, "Turned and grown");
    turned->object().SetLocalEuler({0, 0, 20});
    turned->object().SetLocalScale(Vec3(1.3f));
    const GlyphAtlas& atlas = SharedGlyphAtlas();
    const int composedBefore = atlas.linesComposed();
    Draw();
    const std::vector<Color> asLines = Shot();
    const int lineTriangles = window.stats().triangles;
    // Two runs of colour on the first line, then one for each other line, and the outline's and shadow's copies.
    EXPECT_EQ(atlas.linesComposed() - composedBefore, 3 + 1 + 2 + 1 + 1);

    DrawGlyphByGlyph({tagged, outlined, small, turned});
    EXPECT_GT(window.stats().triangles, 3 * lineTriangles);
    // Where glyphs overlap, the atlas rounds their coverage once rather than the blending twice; and turned text
    // reads the texels between two glyphs from one picture.
    const auto [differing, most] = Differences(asLines);
    EXPECT_LT(differing, 60);
    EXPECT_LE(most, 1.5f / 255);

    // A second later they are whole lines again, found in the atlas as they were.
    const int composed = atlas.linesComposed();
    engine.StepFrames(Clock::kFrameRate);
    Draw();
    EXPECT_EQ(window.stats().triangles, lineTriangles);
    EXPECT_EQ(Differences(asLines).first, 0);
    EXPECT_EQ(atlas.linesComposed(), composed);

    // Another colour uses the same lines.
    small->SetColor(kGreen);
    Draw();
    EXPECT_EQ(atlas.linesComposed(), composed);
    EXPECT_GT(Count({20, 600, 700, 100}, kGreen), 50);
    EXPECT_EQ(Count({20, 600, 700, 100}, kWhite), 0);

    // Other words are a new line.
    small->SetText("Other words, just as small");
    Draw();
    EXPECT_EQ(atlas.linesComposed(), composed + 1);
    const std::vector<Color> newWords = Shot();
    DrawGlyphByGlyph({small});
    EXPECT_EQ(Differences(newWords).first, 0);
}

TEST_F(CanvasDrawingTest, AListScrolledFarKeepsItsWordsAsLinesMakeRoomForOthers) {
    const Ref<ClipRect> list = Add<ClipRect>(canvas, {0, 0, 750, 1334});
    const Ref<UiRect> content = SceneObject::Create("Content", list->object())->AddComponent<UiRect>();
    content->Place(Vec2(0), Vec2(0), Vec2(0), {0, 0}, {750, 1334});
    std::vector<Ref<Text>> labels;
    constexpr int kRows = 120;
    for (int i = 0; i < kRows; ++i) {
        labels.push_back(
            AddText(content, {20, float(1334 - 60 * (i + 1)), 700, 50}, std::to_string(i) + ": 港町の夕暮れ row"));
    }
    const GlyphAtlas& atlas = SharedGlyphAtlas();
    const int generation = atlas.generation();
    const int composedBefore = atlas.linesComposed();
    Draw();
    const std::vector<Color> top = Shot();
    for (int frame = 0; frame < kRows; ++frame) {
        content->SetAnchoredPosition(content->anchoredPosition() + Vec2(0, 60));
        engine.Step();
        window.Draw();
    }
    content->SetAnchoredPosition(content->anchoredPosition() - Vec2(0, 60 * kRows));
    Draw();
    EXPECT_EQ(atlas.generation(), generation) << "lines gave way to lines, and the glyphs stayed";
    EXPECT_GT(atlas.linesComposed() - composedBefore, kRows + 10) << "the first rows' lines were made again";
    EXPECT_EQ(Differences(top).first, 0);
    DrawGlyphByGlyph(labels);
    EXPECT_LE(Differences(top).second, 1.5f / 255);
}

/// Draws a star, then crowds the atlas with large glyphs on `crowded` until it starts over, and sees the star stay.
void CanvasDrawingTest::ExpectTextSurvivesAFullAtlas(const Ref<Canvas>& crowded) {
    const Rect area{0, 0, 300, 300};
    Add<Icon>(canvas, area)->SetIcon("star");
    Draw();
    const int star = Count(area, kWhite);
    ASSERT_GT(star, 1000);

    const Ref<Text> crowd = AddText(crowded, {400, 400, 300, 300}, "港町夕暮物語戦闘仲間武器防具勝利敗北報酬");
    for (int size = 280; size < 300; size += 4) {
        crowd->SetFontSize(size);
        Draw();
        EXPECT_EQ(Count(area, kWhite), star);
        EXPECT_GT(Count({400, 0, 300, 1334}, kWhite), 20000);
    }
}

TEST_F(CanvasDrawingTest, TextSurvivesAFullAtlas) {
    ExpectTextSurvivesAFullAtlas(canvas);
}

TEST_F(CanvasDrawingTest, TextSurvivesTheAtlasStartingOverForALaterCanvas) {
    // The star's canvas was made ready for the frame with the atlas that the later one then gave up.
    const Ref<Canvas> later = NewCanvas();
    later->order = 1;
    ExpectTextSurvivesAFullAtlas(later);
}

TEST_F(CanvasDrawingTest, PreparedGlyphsAreInTheAtlasBeforeTheyShow) {
    Draw();
    const Ref<SceneObject> pieceObject = SceneObject::Create("Piece", canvas->object());
    const Ref<UiRect> piece = pieceObject->AddComponent<UiRect>();
    piece->Place(Vec2(0), Vec2(0), Vec2(0.5f), {375, 650}, {400, 400});
    const Ref<Text> number = AddText(piece, {0, 0, 400, 300}, "0");
    number->SetFontSize(150);
    number->object().AddComponent<Outline>()->width = 12;
    const Ref<Text> word = Add<Text>(piece, {0, 300, 400, 100});
    word->SetKey("FX_WORD");
    word->SetFontSize(44);
    word->object().AddComponent<Outline>()->width = 4;
    const GlyphAtlas& atlas = SharedGlyphAtlas();

    // As a number pops up large and then rests, each pose prepared ahead.
    for (const float scale : {0.76f, 0.4f}) {
        piece->object().SetLocalScale({scale, scale, 1});
        const std::string shownBefore = number->text();
        PrepareGlyphs(piece->object(), "0123456789");
        EXPECT_EQ(number->text(), shownBefore);
        const int prepared = atlas.rasterized();
        for (const char* shown : {"8", "31415", "9265", "70"}) {
            number->SetText(shown);
            Draw();
            EXPECT_EQ(atlas.rasterized(), prepared) << scale << ": " << shown;
        }
    }

    // A size that was not prepared is rasterised when it shows.
    const int before = atlas.rasterized();
    number->SetFontSize(140);
    Draw();
    EXPECT_GT(atlas.rasterized(), before);
}

TEST_F(CanvasDrawingTest, EveryGlyphOfAFrameIsInTheAtlasBeforeItsFirstDraw) {
    // A texture written between two draws that use it makes the driver finish the first before it takes the rows.
    AddText(canvas, {0, 1000, 750, 100}, "Earlier");
    const Ref<Canvas> later = NewCanvas();
    later->order = 1;
    const Ref<Text> text = AddText(later, {0, 600, 750, 100}, "WXYZ");
    for (const char* words : {"WXYZ", "qjkv 0123"}) {
        text->SetText(words);
        engine.Step();
        RecordingPainter painter;
        DrawFrame(painter);
        std::vector<int> atlasRows;
        for (const RecordingPainter::Call& call : painter.calls) {
            if (call.texture && call.texture->format() == TextureFormat::Alpha) {
                atlasRows.push_back(call.changedRows);
            }
        }
        ASSERT_GE(atlasRows.size(), 2u) << words;
        EXPECT_GT(atlasRows[0], 0) << words;
        EXPECT_TRUE(std::all_of(atlasRows.begin() + 1, atlasRows.end(), [](int rows) { return rows == 0; }))
            << words << ": the atlas changed after the frame had drawn with it";
    }
}

} // namespace
} // namespace drevan
