#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/masks.h"
#include "engine/ui/text_lookup.h"

#include <functional>

namespace drevan {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr int kRows = 40;
constexpr float kSpacing = 100;

/// A clipped list of rows, blue and green in turn, each with a label; row 30's comes from the string table.
struct List {
    Ref<ClipRect> clip;
    Ref<UiRect> content;
    std::vector<Ref<Image>> rows;
    std::vector<Ref<Text>> labels;
};

/// A list scrolls a frame at a time, while its rows change out of sight in the frames before. Each frame must show what
/// the same list drawn afresh shows: a canvas that passes over rows out of sight on what it remembers of them must
/// not miss one that came into view, nor draw one that changed as it was.
class ListWalkTest : public CanvasFixture {
protected:
    ListWalkTest() { AddBox(canvas, {0, 0, 750, 1334}, kBlack); }

    ~ListWalkTest() override { TextLookup::Install({}); }

    List Build() {
        List list{.clip = Add<ClipRect>(canvas, {0, 200, 750, 900})};
        list.content = SceneObject::Create("Content", list.clip->object())->AddComponent<UiRect>();
        list.content->Place(Vec2(0), Vec2(0), Vec2(0), {0, 0}, {750, 900});
        for (int i = 0; i < kRows; ++i) {
            list.rows.push_back(AddBox(list.content, {0, 800 - kSpacing * float(i), 750, 90}, i % 2 ? kGreen : kBlue));
            list.labels.push_back(AddText(list.rows.back(), {100, 20, 500, 50}, "Row " + std::to_string(i)));
        }
        list.labels[30]->SetKey("ROW_30");
        return list;
    }

    std::vector<Color> Shot() {
        engine.Step();
        const Texture shot(window.Capture());
        std::vector<Color> pixels;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                pixels.push_back(shot.PixelAt(x, y));
            }
        }
        return pixels;
    }

    std::string table = "Row 30";
    Window window{{.offscreen = true}};
};

TEST_F(ListWalkTest, AListScrolledWhileItsRowsChangeOutOfSightShowsWhatItWouldDrawnAfresh) {
    TextLookup::Install([this](const std::string&) { return table; });
    // Each step changes the list, draws a frame, then scrolls it by two rows and a third and draws again.
    struct Step {
        std::string_view what;
        std::function<void(List&)> change;
    };
    const Step steps[] = {
        {"only scrolled", [](List&) {}},
        {"a row below the window given a longer label",
         [](List& list) { list.labels[14]->SetText("Row 14, which is the one that changed"); }},
        {"a row below the window turned red", [](List& list) { list.rows[16]->SetColor(kRed); }},
        {"a row below the window hidden", [](List& list) { list.rows[17]->object().SetActive(false); }},
        {"a row below the window given a badge", [](List& list) { AddBox(list.rows[19], {650, 20, 50, 50}, kRed); }},
        {"a row taken out of the list's order and joining it again as it scrolls in",
         [](List& list) { list.rows[21]->object().AddComponent<Canvas>()->ownOrder = true; }},
        {"", [](List& list) { list.rows[21]->object().GetComponent<Canvas>()->ownOrder = false; }},
        {"a row above the window moved to below it",
         [](List& list) { list.rows[2]->object().rect()->SetAnchoredPosition({375, -1750}); }},
        {"the table's words for a label below the window made longer",
         [this](List&) {
             table = "Row 30, whose words the table has changed";
             TextLookup::MarkChanged();
         }},
        {"only scrolled", [](List&) {}},
    };
    const auto play = [&](List& list, size_t upTo) {
        for (size_t i = 0; i < upTo; ++i) {
            steps[i].change(list);
            list.content->SetAnchoredPosition(list.content->anchoredPosition() + Vec2(0, kSpacing * 7 / 3));
        }
    };

    // Drawn afresh, once for every step.
    std::vector<std::vector<Color>> expected;
    for (size_t step = 1; step <= std::size(steps); ++step) {
        table = "Row 30";
        List fresh = Build();
        play(fresh, step);
        expected.push_back(Shot());
        DestroyNow(fresh.clip->object());
    }

    table = "Row 30";
    List list = Build();
    Shot();
    for (size_t step = 0; step < std::size(steps); ++step) {
        SCOPED_TRACE(steps[step].what);
        steps[step].change(list);
        Shot();
        list.content->SetAnchoredPosition(list.content->anchoredPosition() + Vec2(0, kSpacing * 7 / 3));
        const std::vector<Color> seen = Shot();
        size_t differing = 0;
        for (size_t i = 0; i < seen.size(); ++i) {
            differing += seen[i] == expected[step][i] ? 0 : 1;
        }
        EXPECT_EQ(differing, 0u);
    }
}

} // namespace
} // namespace drevan
