/*
 * Builds small meshes by hand and checks their bounds and triangles. KeepBounds is called before
 * each kind of change, so bounds that were kept too long would show up as a wrong rectangle.
 */
#include "engine/ui/mesh/shapes.h"
#include "engine/ui/mesh/ui_mesh.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

TEST(UiMeshTest, KeptBoundsHoldUntilTheMeshChanges) {
    UiMesh mesh;
    mesh.AddRect({0, 0, 10, 10}, kWhite);
    mesh.KeepBounds();
    EXPECT_EQ(mesh.Bounds(), (Rect{0, 0, 10, 10}));

    mesh.AddRect({20, 0, 10, 10}, kWhite);
    EXPECT_EQ(mesh.Bounds(), (Rect{0, 0, 30, 10}));
    mesh.KeepBounds();
    // The mesh spans 0 to 30, so cutting at x = 5 leaves a width of 25.
    mesh.CutToRect({5, 0, 100, 100});
    EXPECT_EQ(mesh.Bounds(), (Rect{5, 0, 25, 10}));
    UiMesh copy = mesh;
    copy.KeepBounds();
    // The appended mesh lies at y 50 to 60, which stretches the height from 10 to 60.
    copy.Append(mesh, {0, 50});
    EXPECT_EQ(copy.Bounds(), (Rect{5, 0, 25, 60}));
    copy.Clear();
    copy.KeepBounds();
    EXPECT_EQ(copy.Bounds(), Rect{});
}

// A corner without a radius, or one that the border's inset closes, puts all of a ring's points there in one place.
TEST(UiMeshTest, BoxesHaveNoTriangleThatCoversNothing) {
    const Color fill{0, 0, 1, 1};
    const Color edge{1, 0, 0, 1};
    const std::pair<const char*, BoxStyle> cases[] = {
        {"a tab, square below", {{24, 24, 0, 0}, fill, fill, 2, edge}},
        {"a border thicker than its corners", {Vec4(4), fill, fill, 6, edge}},
        {"a hollow ring", {Vec4(999), kTransparent, kTransparent, 1, edge}},
        {"a gradient, square on the left", {{0, 12, 12, 0}, fill, edge}},
    };
    for (const auto& [what, style] : cases) {
        UiMesh mesh;
        AddBox(mesh, {0, 0, 90, 50}, style, 1);
        ASSERT_FALSE(mesh.empty()) << what;
        // Three indices make a triangle. If two of its corners share a position it has no area,
        // even when their indices differ.
        for (size_t first = 0; first + 3 <= mesh.indices.size(); first += 3) {
            const Vec2 a = mesh.vertices[mesh.indices[first]].position;
            const Vec2 b = mesh.vertices[mesh.indices[first + 1]].position;
            const Vec2 c = mesh.vertices[mesh.indices[first + 2]].position;
            EXPECT_TRUE(a != b && b != c && c != a) << what << ", triangle " << first / 3;
        }
    }
}

} // namespace
} // namespace drevan
