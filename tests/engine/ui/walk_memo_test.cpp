/*
 * Compares two walks of one canvas: one with a memo kept through the whole test, one with a new
 * memo each time. The constructor builds a clipped list longer than its window, along with a
 * masked panel, a fading group and a cached card, so that clips, masks, alpha and layers all play
 * a part. The test then changes the tree step by step, and after every change and scroll steps the
 * engine and asks that both walks give equal items and layer spans.
 */
#include "engine/ui/cached_layer.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/canvas_batches.h"
#include "engine/ui/masks.h"

#include <functional>

namespace drevan {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// The steps below index rows up to 38, so the list must stay longer than that.
constexpr int kRows = 40;
constexpr float kSpacing = 100;

/// A canvas walked in every frame with the memo that it keeps, while its tree changes in every way that its structure
/// can: each walk must give what a walk with nothing remembered gives.
class WalkMemoTest : public CanvasFixture {
protected:
    WalkMemoTest() {
        AddBox(canvas, {0, 0, 750, 1334}, kBlack);
        // The window is 900 high and a row takes 100, so at most nine whole rows show. Unscrolled,
        // these are rows 0 to 8, and row 9 lies just below.
        clip = Add<ClipRect>(canvas, {0, 200, 750, 900});
        content = SceneObject::Create("Content", clip->object())->AddComponent<UiRect>();
        content->Place(Vec2(0), Vec2(0), Vec2(0), {0, 0}, {750, 900});
        for (int i = 0; i < kRows; ++i) {
            rows.push_back(AddRow(i));
        }
        panel = AddBox(canvas, {50, 1150, 300, 150}, kWhite);
        mask = panel->object().AddComponent<ShapeMask>();
        // Sticks out 40 to the left of the panel, so the mask has something to cut.
        AddBox(panel, {-40, 20, 200, 60}, kRed);
        group = Add<CanvasGroup>(canvas, {400, 1150, 300, 150});
        group->SetAlpha(0.5f);
        AddBox(group, {0, 0, 300, 150}, kGreen);
        // A cached card whose parts drawn over its picture begin with a holder that lies out of sight.
        card = AddBox(canvas, {50, 50, 300, 100}, kBlue);
        const Ref<CachedLayer> layer = card->object().AddComponent<CachedLayer>();
        AddBox(card, {10, 10, 50, 50}, kRed);
        // The holder is the second child of the card. A later step finds it by that index, so the
        // order of these three boxes matters.
        layer->until = AddBox(card, {-1000, 10, 50, 50}, kGreen)->object();
        AddBox(card, {100, 10, 50, 50}, kWhite);
    }

    /// A row of the list, blue or green, with a label.
    Ref<Image> AddRow(int index) {
        // Row 0 is at the top with y = 800, and each further row lies 100 lower; y grows upwards.
        const Ref<Image> row = AddBox(content, {0, 800 - kSpacing * float(index), 750, 90}, index % 2 ? kGreen : kBlue);
        AddText(row, {100, 20, 500, 50}, "Row " + std::to_string(index));
        return row;
    }

    struct Walked {
        std::vector<DrawItem> items;
        std::vector<LayerSpan> layers;
    };

    // The memo is both read and filled by the walk, so passing the same one again is what puts
    // remembering to the test.
    Walked Walk(WalkMemo& memo) {
        Walked walked;
        const CanvasView view{.visible = canvas->object().rect()->bounds()};
        CollectDrawItems(walked.items, walked.layers, canvas->object(), canvas->object(), view, SharedGlyphAtlas(),
                         memo);
        return walked;
    }

    /// Steps a frame, then walks the canvas with the kept memo and afresh.
    void ExpectTheSameAsAfresh(std::string_view when) {
        SCOPED_TRACE(when);
        // The step comes before both walks and none between them, so they see the same tree.
        engine.Step();
        const Walked seen = Walk(kept);
        WalkMemo fresh;
        const Walked expected = Walk(fresh);
        // Two empty lists would agree and prove nothing.
        ASSERT_FALSE(expected.items.empty());
        // The mismatch search stops at the end of the shorter list, so the sizes are compared too.
        // Otherwise a walk that lost its last items would pass.
        const auto differ = std::ranges::mismatch(seen.items, expected.items);
        EXPECT_TRUE(seen.items.size() == expected.items.size() && differ.in1 == seen.items.end())
            << seen.items.size() << " items against " << expected.items.size() << ", the first differing at "
            << differ.in1 - seen.items.begin();
        // Spans are equal when they belong to the same object and cover the same range of items.
        const auto span = [](const LayerSpan& layer) { return std::tuple(layer.object, layer.begin, layer.end); };
        EXPECT_TRUE(std::ranges::equal(seen.layers, expected.layers, {}, span, span));
    }

    /// Scrolls the list so that the row with that index stands in the middle of what shows.
    void ScrollTo(int row) { content->SetAnchoredPosition({0, kSpacing * float(row) - 395}); }

    Ref<ClipRect> clip;
    Ref<UiRect> content;
    std::vector<Ref<Image>> rows;
    Ref<Image> panel;
    Ref<ShapeMask> mask;
    Ref<CanvasGroup> group;
    Ref<Image> card;
    // Lives as long as the test and is never reset, so whatever it remembered before a change is
    // still there after it.
    WalkMemo kept;
};

TEST_F(WalkMemoTest, EachChangeOfStructureGivesWhatAFreshWalkGives) {
    // Each change is made to a row out of sight, which is then scrolled into view and out again.
    struct Step {
        std::string_view what;
        int row;
        std::function<void(int)> change;
    };
    const auto object = [this](int row) -> SceneObject& { return rows[row]->object(); };
    // The steps run in this order on one canvas and are not undone unless a step does so itself.
    // Several need the one before, and row 20 is gone once destroyed, so a new step has to pick a
    // row that is still there. Where a change is not to a row, the number only says where to
    // scroll.
    const Step steps[] = {
        {"a graphic disabled", 14, [&](int row) { rows[row]->SetEnabled(false); }},
        {"the same enabled again", 14, [&](int row) { rows[row]->SetEnabled(true); }},
        {"a fading group added", 15, [&](int row) { object(row).AddComponent<CanvasGroup>()->SetAlpha(0.25f); }},
        {"the same removed", 15, [&](int row) { DestroyNow(object(row).GetComponent<CanvasGroup>()); }},
        {"a label removed", 16, [&](int row) { DestroyNow(object(row).child(0)->GetComponent<Text>()); }},
        {"a badge added", 17, [&](int row) { AddBox(rows[row], {650, 20, 50, 50}, kRed); }},
        {"a row hidden", 18, [&](int row) { object(row).SetActive(false); }},
        {"the same shown again", 18, [&](int row) { object(row).SetActive(true); }},
        {"a row hidden and shown again at once", 19,
         [&](int row) {
             // No walk comes between the two calls, so the kept memo meets a row that looks as it
             // did but was taken out and put back.
             object(row).SetActive(false);
             object(row).SetActive(true);
         }},
        {"a row destroyed", 20, [&](int row) { DestroyNow(object(row)); }},
        {"a row destroyed and another made where it lay", 21,
         [&](int row) {
             DestroyNow(object(row));
             engine.Step();
             rows[row] = AddRow(row);
             // A new row is added last among its siblings. Row 20 was destroyed in the step
             // before, so the place of row 21 is index 20.
             object(row).SetSiblingIndex(row - 1);
         }},
        {"a row taken out of the canvas", 22, [&](int row) { object(row).SetParent(nullptr); }},
        {"a row moved into the row before, the walk's order kept", 24,
         [&](int row) { object(row).SetParent(rows[row - 1]->object()); }},
        {"a row moved into the row after", 25, [&](int row) { object(row).SetParent(rows[row + 1]->object()); }},
        {"a row moved to the front", 27, [&](int row) { object(row).MakeFirstSibling(); }},
        {"a row copied beside it", 28, [&](int row) { Instantiate(rows[row], content->object()); }},
        {"a row copied into itself", 29, [&](int row) { Instantiate(rows[row], object(row)); }},
        {"a row given a canvas of its own", 30, [&](int row) { object(row).AddComponent<Canvas>()->ownOrder = true; }},
        {"the same canvas destroyed", 30, [&](int row) { DestroyNow(object(row).GetComponent<Canvas>()); }},
        {"a row's label given a clip", 31, [&](int row) { object(row).child(0)->AddComponent<ClipRect>(); }},
        {"the list's clip disabled", 32, [&](int) { clip->SetEnabled(false); }},
        {"the same enabled again", 33, [&](int) { clip->SetEnabled(true); }},
        {"the panel's mask disabled", 34, [&](int) { mask->SetEnabled(false); }},
        {"the same enabled again", 34, [&](int) { mask->SetEnabled(true); }},
        {"the panel's graphic disabled under its mask", 35, [&](int) { panel->SetEnabled(false); }},
        {"the group's fade disabled", 36, [&](int) { group->SetEnabled(false); }},
        {"the part drawn over the card's picture brought into sight", 36,
         [&](int) { card->object().child(1)->rect()->SetAnchoredPosition({200, 35}); }},
        {"a group without a rectangle added to a row", 37,
         [&](int row) {
             const Ref<CanvasGroup> plain = SceneObject::Create("Plain", object(row))->AddComponent<CanvasGroup>();
             AddBox(plain, {650, 20, 50, 50}, kRed);
         }},
        {"the same moved into the row after", 38,
         [&](int row) { object(row - 1).FindChild("Plain")->SetParent(object(row).child(0)); }},
    };
    ExpectTheSameAsAfresh("first");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Back at the top the row is out of sight, so the change is made while the kept memo has
        // just walked without showing it.
        content->SetAnchoredPosition({0, 0});
        ExpectTheSameAsAfresh("at the top");
        step.change(step.row);
        ExpectTheSameAsAfresh("changed");
        ScrollTo(step.row);
        ExpectTheSameAsAfresh("scrolled to the row");
        // Twelve rows further the changed row lies 1200 higher, above the window, so leaving the
        // view is checked as well as entering it.
        ScrollTo(step.row + 12);
        ExpectTheSameAsAfresh("scrolled past it");
    }
}

} // namespace
} // namespace drevan
