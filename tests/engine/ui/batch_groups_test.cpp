#include "engine/render/texture.h"
#include "engine/ui/drawing/batch_groups.h"
#include "engine/ui/recording_painter.h"

#include <gtest/gtest.h>

#include <functional>

namespace drevan {
namespace {

/// What a draw call draws: its state and each corner of its triangles.
struct Drawn {
    bool blends = true;
    const Texture* texture = nullptr;
    std::vector<Vec3> corners;
    std::vector<ByteColor> colors;

    bool operator==(const Drawn& other) const {
        return blends == other.blends && texture == other.texture && corners == other.corners &&
               std::ranges::equal(colors, other.colors, [](ByteColor a, ByteColor b) {
                   return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
               });
    }
};

class CornerPainter : public RecordingPainter {
public:
    std::vector<Drawn> drawn;

    void Draw(const Batch& batch, const Mat4&) override {
        Drawn call{!batch.blend || *batch.blend != BlendMode::Opaque, batch.texture, {}, {}};
        for (const uint32_t index : batch.indices) {
            call.corners.push_back(batch.vertices[index].position);
            call.colors.push_back(batch.vertices[index].color);
        }
        drawn.push_back(std::move(call));
    }
    using RecordingPainter::Draw;
};

std::vector<Drawn> DrawnBy(const BatchGroups& groups) {
    CornerPainter painter;
    groups.Draw(painter, Mat4(1));
    return painter.drawn;
}

/// Three cards side by side, each an opaque box with a see-through badge on a picture: the boxes share a call, and so
/// do the badges.
class BatchGroupsTest : public ::testing::Test {
protected:
    BatchGroupsTest() {
        for (int card = 0; card < 3; ++card) {
            UiMesh& box = meshes.emplace_back();
            box.AddRect({0, 0, 100, 140}, Color::FromBytes(20, 40, 60, 255));
            UiMesh& badge = meshes.emplace_back();
            badge.AddRect({0, 0, 30, 30}, Color::FromBytes(200, 180, 40, 160), {0, 0, 1, 1});
        }
        for (int card = 0; card < 3; ++card) {
            const Mat4 place = glm::translate(Mat4(1), Vec3(float(card) * 120, 0, 0));
            items.push_back({.mesh = &meshes[size_t(card) * 2], .toCanvas = place, .keepsVertexAlpha = true});
            items.push_back({.mesh = &meshes[size_t(card) * 2 + 1],
                             .toCanvas = glm::translate(place, Vec3(60, 100, 0)),
                             .state = {.texture = picture},
                             .keepsVertexAlpha = true});
        }
    }

    std::shared_ptr<Texture> picture = std::make_shared<Texture>(4, 4);
    std::vector<UiMesh> meshes;
    std::vector<DrawItem> items;
};

TEST_F(BatchGroupsTest, ItemsChangedSinceTheLastBuildDrawAsAFreshBuildOfThemWould) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a badge turns where it stands",
         [&] { items[3].toCanvas = glm::rotate(items[3].toCanvas, 0.3f, Vec3(0, 0, 1)); }},
        {"a badge grows over the next card's box", [&] { items[1].toCanvas[3].x += 90; }},
        {"a box fades, its triangles no longer opaque", [&] { items[2].multiplier = Color(1, 1, 1, 0.5f); }},
        {"a badge fades and turns",
         [&] {
             items[5].multiplier = Color(1, 1, 1, 0.5f);
             items[5].toCanvas = glm::rotate(items[5].toCanvas, -0.2f, Vec3(0, 0, 1));
         }},
        {"a box's mesh is built again, corner for corner",
         [&] {
             for (UiVertex& vertex : meshes[4].vertices) {
                 vertex.position.y *= 0.5f;
                 vertex.color = Color::FromBytes(90, 10, 10, 255);
             }
             ++items[4].meshVersion;
         }},
        {"a box's mesh is built again with more triangles",
         [&] {
             meshes[0].AddRect({0, 150, 100, 20}, Color::FromBytes(1, 2, 3, 255));
             ++items[0].meshVersion;
         }},
        {"a badge moves out of its clip",
         [&] {
             items[3].clip = Rect{100, 0, 240, 140};
             items[3].toCanvas[3].y += 30;
         }},
    };
    const std::vector<UiMesh> startMeshes = meshes;
    const std::vector<DrawItem> startItems = items;
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Of the same size, the meshes keep their places.
        meshes = startMeshes;
        items = startItems;
        BatchGroups kept;
        kept.Build(items, std::nullopt);
        ASSERT_EQ(DrawnBy(kept).size(), 2u) << "the boxes and the badges";
        change();
        kept.Build(items, std::nullopt);
        BatchGroups fresh;
        fresh.Build(items, std::nullopt);
        EXPECT_EQ(DrawnBy(kept), DrawnBy(fresh));
        // And once more from there, as the next frame would.
        items[1].toCanvas = glm::rotate(items[1].toCanvas, 0.1f, Vec3(0, 0, 1));
        kept.Build(items, std::nullopt);
        BatchGroups again;
        again.Build(items, std::nullopt);
        EXPECT_EQ(DrawnBy(kept), DrawnBy(again));
    }
}

} // namespace
} // namespace drevan
