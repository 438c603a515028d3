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
    mesh.CutToRect({5, 0, 100, 100});
    EXPECT_EQ(mesh.Bounds(), (Rect{5, 0, 25, 10}));
    UiMesh copy = mesh;
    copy.KeepBounds();
    copy.Append(mesh, {0, 50});
    EXPECT_EQ(copy.Bounds(), (Rect{5, 0, 25, 60}));
    copy.Clear();
    copy.KeepBounds();
    EXPECT_EQ(copy.Bounds(), Rect{});
}

} // namespace
} // namespace drevan
