/*
 * Exercises how a glyph atlas composes whole lines of glyphs into its texture, finds them again,
 * and shares its room between lines and single glyphs. Glyphs are fetched first, then handed with
 * their offsets to Line, which gives either a place in the texture or nothing when it can't take
 * the line. The tests read texels back through that place and use linesComposed to tell a fresh
 * composition from a line found again. Stepping the engine ages the lines, and KeepLines both asks
 * whether lines are still there and counts them as drawn now.
 */
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/ui/text/glyph_atlas.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

// GoogleTest builds a new fixture for each test, so no line, glyph or count carries over from one
// to the next.
class GlyphAtlasLines : public testing::Test {
protected:
    /// A 128 texel atlas, whose lines may take 64 rows, each no more than 16 high.
    GlyphAtlas atlas{128, true};
    Engine engine;

    AtlasGlyph Letter(char32_t code, float size = 10) { return atlas.Get(Font::Find(code, FontWeight::Bold), {size}); }

    uint8_t Texel(int x, int y) const {
        return atlas.texture()->pixels()[size_t(y) * size_t(atlas.texture()->width()) + size_t(x)];
    }
    uint8_t Texel(const Rect& uv, glm::ivec2 at) const {
        // Scales both axes by the width, which holds only while the atlas is square. Rounding
        // removes the float error of the normalized coordinates before they become an index.
        const glm::ivec2 corner(glm::round(uv.min() * float(atlas.texture()->width())));
        return Texel(corner.x + at.x, corner.y + at.y);
    }

    /// A line of `count` letters a little apart, different for each `seed`.
    std::optional<AtlasLine> LineOf(int seed, int count = 4) {
        std::vector<LineGlyph> glyphs;
        for (int i = 0; i < count; ++i) {
            // The seed picks the first letter, and every 26 seeds the whole line moves 7 to the
            // right. Seed 4 gives E F G H at 0, 7, 14, 21; seed 30 gives the same letters at 7,
            // 14, 21, 28, so it still counts as another line.
            glyphs.push_back({Letter(U'A' + char32_t((seed + i) % 26)), {(i + seed / 26) * 7, 0}});
        }
        return atlas.Line(glyphs);
    }
};

TEST_F(GlyphAtlasLines, ALineIsTheCoverageOfItsGlyphsAtTheirPlacesAndIsFoundAgain) {
    const AtlasGlyph w = Letter(U'W');
    const AtlasGlyph v = Letter(U'V');
    // Three texels apart they overlap, and cover as much as one drawn over the other.
    const std::vector<LineGlyph> glyphs{{w, {0, 0}}, {v, {3, 1}}};
    const std::optional<AtlasLine> line = atlas.Line(glyphs);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->pixels.min(), w.pixels.min());
    EXPECT_EQ(line->pixels.max(), glm::max(w.pixels.max(), v.pixels.max() + Vec2(3, 1)));
    int overlapping = 0;
    for (int y = 0; y < int(line->pixels.height); ++y) {
        for (int x = 0; x < int(line->pixels.width); ++x) {
            const Vec2 at = line->pixels.min() + Vec2(x, y);
            const auto coverage = [&](const AtlasGlyph& glyph, Vec2 offset) {
                const Vec2 inside = at - offset - glyph.pixels.min();
                return glyph.pixels.Contains(at - offset) ? Texel(glyph.uv, glm::ivec2(inside)) / 255.0f : 0.0f;
            };
            const float a = coverage(w, {0, 0});
            const float b = coverage(v, {3, 1});
            overlapping += a > 0 && b > 0 ? 1 : 0;
            // Two half covered texels give 0.5 + 0.5 - 0.25 = 0.75, where a plain sum would reach
            // 1. The tolerance is just over one step of an 8 bit texel.
            EXPECT_NEAR(Texel(line->uv, {x, y}) / 255.0f, a + b - a * b, 1 / 254.0f) << x << ", " << y;
        }
    }
    // Without a shared texel the product would always be zero, and the check above couldn't tell
    // blending from adding.
    EXPECT_GT(overlapping, 0);

    const int composed = atlas.linesComposed();
    const std::optional<AtlasLine> again = atlas.Line(glyphs);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->uv, line->uv);
    EXPECT_EQ(atlas.linesComposed(), composed);
    const std::vector<LineGlyph> apart{{w, {0, 0}}, {v, {4, 1}}};
    EXPECT_NE(atlas.Line(apart)->uv, line->uv);

    EXPECT_FALSE(GlyphAtlas(128).Line(glyphs)) << "an atlas that keeps no lines";
    const std::vector<LineGlyph> tall{{Letter(U'W', 40), {0, 0}}, {Letter(U'V', 40), {30, 0}}};
    EXPECT_FALSE(atlas.Line(tall)) << "higher than its shelves of lines may be";
}

TEST_F(GlyphAtlasLines, LinesNotDrawnLatelyMakeRoomForNewOnesAndTheRestStay) {
    engine.Step();
    std::vector<AtlasLine> lines;
    for (int seed = 0; seed < 1000; ++seed) {
        const std::optional<AtlasLine> line = LineOf(seed);
        if (!line) {
            break;
        }
        lines.push_back(*line);
    }
    ASSERT_GT(lines.size(), 4u);
    // Staying under the cap shows that the loop ended because a line was refused.
    ASSERT_LT(lines.size(), 1000u) << "lines take half the atlas at most";
    EXPECT_FALSE(atlas.isFull());

    // Two frames on, the first line is drawn again, and the others give way to new lines.
    engine.StepFrames(2);
    const uint32_t kept = lines.front().id;
    ASSERT_TRUE(atlas.KeepLines(std::vector{kept}));
    const Rect keptUv = lines.front().uv;
    // A copy, since composing the new lines writes to the same texture.
    const std::vector<uint8_t> keptTexels(atlas.texture()->pixels().begin(), atlas.texture()->pixels().end());
    // Until every line has been drawn in this frame or the last.
    size_t newer = 0;
    // Each new line counts as drawn in this frame, so none of them can make room for the next, and
    // the loop ends once the old ones are used up.
    while (newer < 1000 && LineOf(1000 + int(newer))) {
        ++newer;
    }
    EXPECT_GT(newer, lines.size() / 2);
    EXPECT_LT(newer, 1000u);
    EXPECT_TRUE(atlas.KeepLines(std::vector{kept}));
    EXPECT_FALSE(atlas.KeepLines(std::vector{lines.back().id}));
    for (int y = 0; y < int(keptUv.height * 128); ++y) {
        const int row = int(std::round(keptUv.y * 128)) + y;
        for (int x = 0; x < int(keptUv.width * 128); ++x) {
            const int column = int(std::round(keptUv.x * 128)) + x;
            ASSERT_EQ(Texel(column, row), keptTexels[size_t(row * 128 + column)]);
        }
    }

    // Nor does it find the lines that gave way.
    const int composed = atlas.linesComposed();
    // Ages the newer lines as well, so that the one asked for next can be given room.
    engine.StepFrames(2);
    EXPECT_TRUE(LineOf(int(lines.size()) - 1));
    // The seed is that of the last of the first lines. Had its old entry still been found, the
    // count would not have moved.
    EXPECT_EQ(atlas.linesComposed(), composed + 1);
}

TEST_F(GlyphAtlasLines, GlyphsTakeTheRoomOfLinesUnlessTheyHaveJustBeenDrawn) {
    engine.Step();
    std::vector<uint32_t> ids;
    while (ids.size() < 1000) {
        const std::optional<AtlasLine> line = LineOf(int(ids.size()));
        if (!line) {
            break;
        }
        ids.push_back(line->id);
    }
    // Large glyphs fill the rest, and then the rows of the lines.
    engine.StepFrames(2);
    std::vector<AtlasGlyph> glyphs;
    for (char32_t code = U'a'; code <= U'z' && !atlas.isFull(); ++code) {
        // A glyph without width has no border to check below.
        if (const AtlasGlyph glyph = Letter(code, 24); glyph.pixels.width > 0) {
            glyphs.push_back(glyph);
        }
    }
    EXPECT_GT(glyphs.size(), 26u / 2);
    EXPECT_FALSE(atlas.KeepLines(ids));
    // Those that landed where lines were lie on cleared texels, as their margins need.
    for (const AtlasGlyph& glyph : glyphs) {
        const glm::ivec2 size(glyph.pixels.size());
        for (int x = 0; x < size.x; ++x) {
            ASSERT_EQ(Texel(glyph.uv, {x, 0}), 0);
            ASSERT_EQ(Texel(glyph.uv, {x, size.y - 1}), 0);
        }
        for (int y = 0; y < size.y; ++y) {
            ASSERT_EQ(Texel(glyph.uv, {0, y}), 0);
            ASSERT_EQ(Texel(glyph.uv, {size.x - 1, y}), 0);
        }
    }

    // Lines drawn lately are kept: the atlas is full instead.
    GlyphAtlas crowded(128, true);
    std::vector<uint32_t> shown;
    for (int seed = 0; seed < 1000; ++seed) {
        // The first letter changes with each seed and the B moves by 2 every 26 seeds: seed 1 puts
        // it at 7, seed 27 at 9.
        std::vector<LineGlyph> pair{
            {crowded.Get(Font::Find(U'A' + char32_t(seed % 26), FontWeight::Bold), {10}), {0, 0}},
            {crowded.Get(Font::Find(U'B', FontWeight::Bold), {10}), {seed / 26 * 2 + 7, 0}}};
        const std::optional<AtlasLine> line = crowded.Line(pair);
        if (!line) {
            break;
        }
        shown.push_back(line->id);
    }
    // No frame is stepped after the lines are composed, so they all still count as just drawn
    // while the large glyphs look for room.
    for (char32_t code = U'a'; code <= U'z' && !crowded.isFull(); ++code) {
        crowded.Get(Font::Find(code, FontWeight::Bold), {24});
    }
    EXPECT_TRUE(crowded.isFull());
    EXPECT_TRUE(crowded.KeepLines(shown));
}

} // namespace
} // namespace drevan
