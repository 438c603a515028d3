/*
 * Checks that BatchGroups, when the same object is built again after its items changed, paints
 * what a newly made one would for the same items. CornerPainter records the draw calls, DrawnBy
 * hands them out, and PaintedBy turns them into a list of layers for each pixel. Most comparisons
 * are made on those layers, because the kept and the fresh groups may split the items into calls
 * differently. Where the grouping itself matters, the tests count calls, look for collapsed
 * triangles with LeavesOut, or compare the calls directly.
 */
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

    // Exact equality, with the order of corners included, so it holds only for calls that are
    // grouped and written alike. ByteColor is compared channel by channel.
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

    // The matrix is ignored: corners are kept as they stand in the batch's vertices. Indices are
    // resolved here, so two batches that number their vertices differently but form the same
    // triangles record the same corners.
    void Draw(const Batch& batch, const Mat4&) override {
        // A batch that names no blend mode counts as blending; only an explicit Opaque does not.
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

/// What each pixel of the canvas's corner is given, in the order in which it is given it: two sets of calls that give
/// every pixel the same draw the same picture, however their items are grouped.
using Painted = std::vector<std::vector<std::tuple<bool, const Texture*, uint32_t>>>;

// A small software rasteriser over a square of 400 units that starts at -20 on both axes, one
// pixel to a unit. That holds the three cards, which reach 340 by 140, with room around them for
// items that turn or move. Anything beyond the square is cut off and not compared.
Painted PaintedBy(const BatchGroups& groups) {
    constexpr int kSide = 400;
    constexpr float kOrigin = -20;
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    Painted pixels(size_t(kSide) * kSide);
    for (const Drawn& call : DrawnBy(groups)) {
        for (size_t first = 0; first + 3 <= call.corners.size(); first += 3) {
            const Vec2 a(call.corners[first]);
            const Vec2 b(call.corners[first + 1]);
            const Vec2 c(call.corners[first + 2]);
            const float area = cross(b - a, c - a);
            // Collapsed triangles cover nothing, and their area could not be divided by below.
            // Skipping them lets a call with left-out items equal one that never had them.
            if (area == 0) {
                continue;
            }
            // One corner's colour stands for the whole triangle, which suits these meshes, as each
            // rectangle has a single colour.
            const ByteColor color = call.colors[first];
            const uint32_t rgba = uint32_t(color.r) << 24 | uint32_t(color.g) << 16 | uint32_t(color.b) << 8 | color.a;
            // The bounding box is shifted to pixel indices and clamped to the square. A triangle
            // wholly outside gives a high that is not above low, and the loops do not run.
            const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)) - kOrigin)), 0);
            const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(glm::max(a, glm::max(b, c)) - kOrigin)), kSide);
            for (int y = low.y; y < high.y; ++y) {
                for (int x = low.x; x < high.x; ++x) {
                    const Vec2 p = Vec2(float(x) + 0.5f, float(y) + 0.5f) + kOrigin;
                    // Dividing by the signed area makes the test work for either winding. Edges
                    // count as inside, so a pixel centre on the diagonal of a rectangle is entered
                    // by both of its triangles, alike in both builds as long as the rectangle is
                    // split the same way.
                    if (cross(b - a, p - a) / area >= 0 && cross(c - b, p - b) / area >= 0 &&
                        cross(a - c, p - c) / area >= 0) {
                        pixels[size_t(y) * kSide + size_t(x)].emplace_back(call.blends, call.texture, rgba);
                    }
                }
            }
        }
    }
    return pixels;
}

/// Three cards side by side, each an opaque box with a see-through badge on a picture: the boxes share a call, and so
/// do the badges.
class BatchGroupsTest : public ::testing::Test {
protected:
    BatchGroupsTest() {
        // All meshes are made before any item, since items hold pointers into the vector and its
        // growth would move the meshes.
        for (int card = 0; card < 3; ++card) {
            UiMesh& box = meshes.emplace_back();
            box.AddRect({0, 0, 100, 140}, Color::FromBytes(20, 40, 60, 255));
            UiMesh& badge = meshes.emplace_back();
            badge.AddRect({0, 0, 30, 30}, Color::FromBytes(200, 180, 40, 160), {0, 0, 1, 1});
        }
        for (int card = 0; card < 3; ++card) {
            const Mat4 place = glm::translate(Mat4(1), Vec3(float(card) * 120, 0, 0));
            // Items alternate: card n has its box at 2n and its badge at 2n + 1. So items[3] is
            // the second card's badge and items[4] the third card's box, drawn from meshes[4].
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
    // Each change is applied to the starting items alone, not on top of the one before. A rotation
    // turns a badge about its own lower left corner, as it is multiplied in after the translation.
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
             // The vertices are rewritten in place, so the item's mesh pointer and the vertex
             // count stay the same; the raised meshVersion is what marks the change.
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
             // The badge then spans 130 to 160 in height while the clip ends at 140, so a strip of
             // 10 is left.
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
        // Makes sure that the change meets groups which really share calls; with a call for each
        // item there would be little to update.
        ASSERT_EQ(DrawnBy(kept).size(), 2u) << "the boxes and the badges";
        change();
        kept.Build(items, std::nullopt);
        BatchGroups fresh;
        fresh.Build(items, std::nullopt);
        EXPECT_EQ(PaintedBy(kept), PaintedBy(fresh));
        // And once more from there, as the next frame would.
        items[1].toCanvas = glm::rotate(items[1].toCanvas, 0.1f, Vec3(0, 0, 1));
        kept.Build(items, std::nullopt);
        BatchGroups again;
        again.Build(items, std::nullopt);
        EXPECT_EQ(PaintedBy(kept), PaintedBy(again));
    }
}

/// Whether some call holds triangles left out, whose corners are one vertex.
bool LeavesOut(const BatchGroups& groups) {
    for (const Drawn& call : DrawnBy(groups)) {
        for (size_t first = 0; first + 3 <= call.corners.size(); first += 3) {
            if (call.corners[first] == call.corners[first + 1] && call.corners[first] == call.corners[first + 2]) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(BatchGroupsTest, ItemsThatComeAndGoDrawAsAFreshBuildOfThemWould) {
    // A pop-up: a see-through plate across the first two cards, with a see-through label on the badges' picture.
    meshes.reserve(meshes.size() + 2);
    UiMesh& plate = meshes.emplace_back();
    plate.AddRect({0, 0, 150, 40}, Color::FromBytes(10, 10, 10, 120));
    UiMesh& label = meshes.emplace_back();
    label.AddRect({0, 0, 100, 20}, Color::FromBytes(250, 250, 250, 200), {0, 0, 1, 1});
    const DrawItem popPlate{.mesh = &plate, .toCanvas = glm::translate(Mat4(1), Vec3(40, 90, 0))};
    const DrawItem popLabel{.mesh = &label,
                            .toCanvas = glm::translate(Mat4(1), Vec3(60, 100, 0)),
                            .state = {.texture = picture},
                            .keepsVertexAlpha = true};
    BatchGroups kept;
    kept.Build(items, std::nullopt);
    // These changes add up, each starting from the list the last one left, so the indices depend
    // on the order of the entries. After the pop-up is inserted at 2, for instance, the last badge
    // is items[7]; once it is erased, the list has six items again.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the pop-up comes after the first card", [&] { items.insert(items.begin() + 2, {popPlate, popLabel}); }},
        {"and the last badge turns", [&] { items[7].toCanvas = glm::rotate(items[7].toCanvas, 0.3f, Vec3(0, 0, 1)); }},
        {"the pop-up goes", [&] { items.erase(items.begin() + 2, items.begin() + 4); }},
        {"a label comes under everything", [&] { items.insert(items.begin(), popLabel); }},
        {"the first badge goes", [&] { items.erase(items.begin() + 2); }},
        {"a plate comes over everything", [&] { items.push_back(popPlate); }},
        {"labels come over the first card and over everything",
         [&] {
             // The later position goes first: inserting at 2 beforehand would shift the end of the
             // list from 7 to 8.
             items.insert(items.begin() + 7, popLabel);
             items.insert(items.begin() + 2, popLabel);
         }},
        {"the plate and the label over everything go", [&] { items.erase(items.begin() + 7, items.begin() + 9); }},
    };
    bool leftOut = false;
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        kept.Build(items, std::nullopt);
        BatchGroups fresh;
        fresh.Build(items, std::nullopt);
        EXPECT_EQ(PaintedBy(kept), PaintedBy(fresh));
        // Gathered over all steps, since not every change has to leave something out; one that
        // does is enough.
        leftOut = leftOut || LeavesOut(kept);
    }
    EXPECT_TRUE(leftOut) << "what went was left out of its call, not built anew";
}

TEST_F(BatchGroupsTest, ItemsThatMoveClearOfWhatTheyCoveredKeepTheirCallsAndTheirPixels) {
    // The first badge lies over the second card's box, which must then be drawn after it, in a call of its own.
    items[1].toCanvas[3].x += 90;
    BatchGroups kept;
    kept.Build(items, std::nullopt);
    // The number of calls made while the badge was in the way. The loop below expects it to stay,
    // even though a fresh build then needs only two.
    const size_t calls = DrawnBy(kept).size();
    ASSERT_GT(calls, 2u);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the badge goes back to its own card", [&] { items[1].toCanvas[3].x -= 90; }},
        {"and the last badge turns", [&] { items[5].toCanvas = glm::rotate(items[5].toCanvas, 0.3f, Vec3(0, 0, 1)); }},
        {"and the second box darkens", [&] { items[2].multiplier = Color(0.8f, 0.8f, 0.8f, 1); }},
    };
    // The changes add up here: the badge stays on its own card while the others follow.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        kept.Build(items, std::nullopt);
        BatchGroups fresh;
        fresh.Build(items, std::nullopt);
        EXPECT_EQ(PaintedBy(kept), PaintedBy(fresh));
        EXPECT_EQ(DrawnBy(kept).size(), calls) << "its vertices written again where they lay";
        EXPECT_EQ(DrawnBy(fresh).size(), 2u);
    }
    // The second badge, which its call draws after every box, would then lie under the third box: the calls are made
    // anew.
    items[3].toCanvas[3].x += 60;
    kept.Build(items, std::nullopt);
    BatchGroups fresh;
    fresh.Build(items, std::nullopt);
    EXPECT_EQ(PaintedBy(kept), PaintedBy(fresh));
    // Here the calls themselves are compared, corner by corner, as a kept group that was made anew
    // should not differ from a fresh one at all.
    EXPECT_EQ(DrawnBy(kept), DrawnBy(fresh));
}

} // namespace
} // namespace drevan
