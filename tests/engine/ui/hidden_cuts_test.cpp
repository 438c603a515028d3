/*
 * Checks that a large rectangle is drawn without the pixels that an opaque panel over it paints
 * anyway. A cut replaces the lower item's mesh in the list of draw items, and a count of covered
 * pixel centres then shows where the hole lies. The cutter is kept between calls within a test, so
 * it can also be seen to reuse its mesh for an unchanged scene. The last test changes one
 * condition at a time and expects the original mesh to stay.
 */
#include "engine/ui/drawing/hidden_cuts.h"

#include "engine/render/texture.h"
#include "engine/ui/mesh/shapes.h"

#include <gtest/gtest.h>

#include <functional>

namespace drevan {
namespace {

/// A page's ink, 400 x 500 pixels, and over it a panel with rounded corners and a border, 300 x 360, at one pixel a
/// unit.
class HiddenCutsTest : public ::testing::Test {
protected:
    HiddenCutsTest() {
        ink.AddRect({0, 0, 400, 500}, Color::FromBytes(14, 20, 34, 240));
        AddBox(panel, {50, 40, 300, 360},
               {.radii = Vec4(20), .top = kPanel, .bottom = kPanel, .border = 2, .borderColor = kLine}, 1);
        // List order is paint order, so the ink lies under the panel. The items hold plain
        // pointers, and comparing one with &ink tells whether that item was cut.
        items = {{.mesh = &ink, .keepsVertexAlpha = true}, {.mesh = &panel, .keepsVertexAlpha = true}};
    }

    /// Each pixel of the ink: how many of its rectangles cover its centre, as the rasteriser fills them.
    std::vector<int> Coverage(const DrawItem& item) const {
        std::vector<int> covered(400 * 500, 0);
        const UiMesh& mesh = *item.mesh;
        // Six indices make one rectangle, as two triangles. Their bounding box equals the
        // rectangle only while its sides stay parallel to the axes.
        for (size_t first = 0; first + 6 <= mesh.indices.size(); first += 6) {
            Rect piece = Rect::FromCorners(mesh.vertices[mesh.indices[first]].position,
                                           mesh.vertices[mesh.indices[first]].position);
            for (size_t i = first; i < first + 6; ++i) {
                const Vec2 at(TransformPoint(item.toCanvas, Vec3(mesh.vertices[mesh.indices[i]].position, 0)));
                piece = Rect::FromCorners(glm::min(piece.min(), at), glm::max(piece.max(), at));
            }
            for (int y = 0; y < 500; ++y) {
                for (int x = 0; x < 400; ++x) {
                    // Testing at the centre lets two pieces meet on a whole pixel edge without
                    // both counting the same pixel.
                    covered[size_t(y * 400 + x)] += piece.Contains({float(x) + 0.5f, float(y) + 0.5f});
                }
            }
        }
        return covered;
    }

    static constexpr Color kPanel = Color::FromBytes(24, 34, 56, 255);
    static constexpr Color kLine = Color::FromBytes(58, 75, 112, 255);
    UiMesh ink;
    UiMesh panel;
    std::vector<DrawItem> items;
    std::vector<LayerSpan> layers;
    CanvasView view;
    HiddenCuts cuts;
};

TEST_F(HiddenCutsTest, TheInkLeavesOutOnlyWholePixelsThatTheOpaquePanelOverItPaints) {
    cuts.Cut(items, {}, view);
    ASSERT_NE(items[0].mesh, &ink);
    const std::vector<int> covered = Coverage(items[0]);
    int left = 0;
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 400; ++x) {
            const int times = covered[size_t(y * 400 + x)];
            // The ink's alpha is 240, so a pixel covered by two pieces would blend twice and show
            // as a darker seam.
            ASSERT_LE(times, 1) << "drawn twice at " << x << "," << y;
            // Inside the border and clear of the rounded corners the panel is opaque.
            const bool underPanel = x >= 52 && x < 348 && y >= 60 && y < 380;
            if (times == 0) {
                ASSERT_TRUE(underPanel) << "left out at " << x << "," << y;
                ++left;
            }
        }
    }
    // The region allowed above is 296 x 320 = 94,720 pixels, so the hole must take up roughly four
    // fifths of it or more.
    EXPECT_GT(left, 250 * 300) << "most of what the panel hides is left out";
    for (const UiVertex& vertex : items[0].mesh->vertices) {
        EXPECT_EQ(ByteColor::From(vertex.color), ByteColor::From(ink.vertices[0].color));
    }
}

TEST_F(HiddenCutsTest, TheSameCutKeepsItsMeshAndAnotherMakesANewOne) {
    // Each frame's walk gives the ink as its graphic holds it.
    const DrawItem walked = items[0];
    cuts.Cut(items, {}, view);
    const DrawItem first = items[0];
    // The cut wrote its own mesh into the item. Without putting the walked one back, the second
    // cut would start from a mesh that already has a hole.
    items[0] = walked;
    cuts.Cut(items, {}, view);
    EXPECT_EQ(items[0], first) << "the batches need not be built again";

    items[0] = walked;
    items[1].toCanvas = glm::translate(Mat4(1), Vec3(10, 0, 0));
    cuts.Cut(items, {}, view);
    EXPECT_NE(items[0].meshVersion, first.meshVersion);
    // The moved panel starts at x = 60, so pixel 55, which it covered before, must be painted
    // again.
    EXPECT_EQ(Coverage(items[0])[size_t(100 * 400 + 55)], 1) << "the hole moved with the panel";
}

TEST_F(HiddenCutsTest, NothingIsLeftOutWhereThePanelMayNotPaintOver) {
    const auto texture = std::make_shared<Texture>(4, 4);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the panel fades", [&] { items[1].multiplier = Color(1, 1, 1, 0.99f); }},
        {"the panel lies in a mask",
         [&] {
             items.insert(items.begin() + 1, {.mesh = &ink, .state = {.stencil = {Stencil::Mode::Push, 0}}});
             items[2].state.stencil = {Stencil::Mode::Test, 1};
         }},
        {"the panel is small", [&] { items[1].toCanvas = glm::scale(Mat4(1), Vec3(0.3f, 0.3f, 1)); }},
        {"the ink shows a picture", [&] { items[0].state.texture = texture; }},
        {"the ink is small", [&] { items[0].toCanvas = glm::scale(Mat4(1), Vec3(0.5f, 0.5f, 1)); }},
        {"the canvas is turned", [&] { view.upright = false; }},
        {"the panel is drawn into a cached picture", [&] { layers = {{.begin = 1, .end = 2}}; }},
    };
    for (const auto& [change, apply] : cases) {
        // One case inserts an item and others alter the view or the layers, so all three are
        // reset; the cutter itself carries over.
        items = {{.mesh = &ink, .keepsVertexAlpha = true}, {.mesh = &panel, .keepsVertexAlpha = true}};
        view = {};
        layers.clear();
        apply();
        cuts.Cut(items, layers, view);
        EXPECT_EQ(items[0].mesh, &ink) << change;
    }
}

} // namespace
} // namespace drevan
