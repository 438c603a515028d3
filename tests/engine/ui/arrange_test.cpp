/*
 * Builds small trees of rows, columns and grids on a canvas, lets the engine lay them out and
 * compares the rectangles that come out. Places forces a layout and writes the result as one
 * string, so a single comparison covers position, size, order and which children are active. Tests
 * about wrapped text or about layouts left alone step the engine instead. The y axis points up, so
 * what comes first in a column or grid has the larger y.
 */
#include "engine/ui/arrange/fit_content.h"
#include "engine/ui/arrange/grid.h"
#include "engine/ui/arrange/size_hint.h"
#include "engine/ui/arrange/stack.h"
#include "support/ui_fixture.h"

namespace drevan {
namespace {

class Arranging : public UiFixture {
protected:
    template <class T>
    static Ref<T> Stretched(Ref<T> component) {
        component->object().rect()->Fill();
        return component;
    }

    /// "x,y,width,height" on screen for each active child.
    static std::string Places(const Ref<Component>& parent) {
        // Bounds are read straight after, so changes the test has just made must be laid out
        // first.
        ArrangeNow();
        std::string text;
        for (const auto& child : parent->object().children()) {
            if (const Rect r = ScreenBounds(*child); child->active()) {
                text += fmt::format("{},{},{},{} ", RoundToInt(r.x), RoundToInt(r.y), RoundToInt(r.width),
                                    RoundToInt(r.height));
            }
        }
        return text;
    }
};

TEST_F(Arranging, ARowKeepsOwnSizesAndSharesTheRest) {
    const auto row = Add<Row>(canvas, {0, 0, 500, 100});
    row->gap = 10;
    row->padding = {5, 20, 5, 20};
    const auto fixed = AddBox(row, {0, 0, 80, 40});
    const auto one = Stretched(AddBox(row, {}));
    const auto two = Stretched(AddBox(row, {}));
    two->object().AddComponent<SizeHint>()->grow = 2;
    AddBox(row, {1, 2, 3, 4})->object().AddComponent<SizeHint>()->SetFloating(true);
    // Padding leaves 460 by 90. Without the box of 80 and two gaps of 10, 360 remain, shared 1 to
    // 2 as 120 and 240. The floating box takes neither a share nor a gap.
    EXPECT_EQ(Places(row), "20,30,80,40 110,5,120,90 240,5,240,90 1,2,3,4 ");

    fixed->object().rect()->SetWidth(140);
    EXPECT_EQ(Places(row), "20,30,140,40 170,5,100,90 280,5,200,90 1,2,3,4 ");

    one->object().SetActive(false);
    two->object().SetActive(false);
    row->align = Flow::Align::BottomRight;
    // Inactive children take no room or gap, so the box ends at the right padding: 500 - 20 - 140
    // = 340.
    EXPECT_EQ(Places(row), "340,5,140,40 1,2,3,4 ");
}

TEST_F(Arranging, AFittedColumnFollowsWrappedTextInANestedRow) {
    const auto column = Add<Column>(canvas, {0, 0, 300, 10});
    column->object().AddComponent<FitContent>()->fitHeight = true;
    column->gap = 10;
    const auto row = Stretched(Add<Row>(column, {}));
    AddBox(row, {0, 0, 100, 20});
    const auto text = Stretched(AddText(row, {}, "Dusk"));
    AddBox(column, {0, 0, 50, 50});
    engine.Step();
    const float oneLine = text->PreferredHeight();
    // The 60 is the column's gap of 10 and the lower box of 50.
    EXPECT_FLOAT_EQ(column->object().rect()->height(), oneLine + 60);

    text->SetText("Dusk falls over the harbour and its wards");
    engine.Step();
    EXPECT_NEAR(text->object().rect()->width(), 200, 0.01);
    EXPECT_GT(text->PreferredHeight(), 2 * oneLine);
    EXPECT_FLOAT_EQ(column->object().rect()->height(), text->PreferredHeight() + 60);
}

TEST_F(Arranging, AGridWrapsAndMeasuresItsLines) {
    const auto grid = Add<Grid>(canvas, {0, 0, 230, 200});
    grid->cell = {100, 50};
    grid->gap = {10, 20};
    for (int i = 0; i < 3; ++i) {
        AddBox(grid, {});
    }
    // Two cells and a gap take 210 of 230, and the 20 left over are split to centre the lines; a
    // third cell would need 320.
    EXPECT_EQ(Places(grid), "10,150,100,50 120,150,100,50 10,80,100,50 ");
    EXPECT_EQ(MeasureContent(grid->object(), kAxisY), 120);

    grid->columns = 3;
    grid->SetCellSize({0, 50});
    // A cell width of 0 shares the line out: (230 - 2 * 10) / 3 = 70.
    EXPECT_EQ(Places(grid), "0,150,70,50 80,150,70,50 160,150,70,50 ");
}

TEST_F(Arranging, NothingIsPlacedAgainUntilSomethingChangesOrOnceItIsOff) {
    const auto column = Add<Column>(canvas, {0, 0, 100, 100});
    const auto box = AddBox(column, {0, 0, 100, 40});
    engine.Step();
    // A place the column would not choose: if it survives the frames, nothing was laid out again.
    box->object().rect()->SetAnchoredPosition({0, 0});
    engine.StepFrames(3);
    EXPECT_EQ(box->object().rect()->anchoredPosition(), Vec2(0));

    column->Invalidate();
    engine.Step();
    column->SetEnabled(false);
    AddBox(column, {0, 0, 10, 10})->object().MakeFirstSibling();
    // The new box keeps the place it was made with, and the old one stays at 100 - 40 = 60.
    EXPECT_EQ(Places(column), "0,0,10,10 0,60,100,40 ");
}

} // namespace
} // namespace drevan
