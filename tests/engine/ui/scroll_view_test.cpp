/*
 * Drives a scroll view with drags, flings, the wheel and its bar, and checks where the content
 * comes to rest. The tests read the content's anchored y, which grows as the content moves up, and
 * step frames to let motion settle. Buttons in the rows record their numbers, which shows whether
 * a gesture also counted as a tap.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/arrange/stack.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_bar.h"
#include "support/ui_fixture.h"

namespace drevan {
namespace {

/// Ten rows of 100 in a view of 400, so the content travels from 0 to 600.
class Scrolling : public UiFixture {
protected:
    Scrolling() {
        // The box stays inactive while it is put together, so that the view and the bar have their
        // fields set before they become active.
        box->object().SetActive(false);
        view = box->object().AddComponent<ScrollView>();
        rows->object().rect()->Fill();
        for (int i = 0; i < 10; ++i) {
            AddHittable<Button>(rows, {0, 0, 300, 100})->onClick.Add([this, i] { clicks.push_back(i); });
        }
        bar = AddHittable<ScrollBar>(box, {380, 0, 20, 400});
        const auto thumb = AddBox(bar, {})->object().rect();
        thumb->Fill();
        SetField(bar, "_thumb", thumb);
        SetField(view, "_verticalBar", bar);
        box->object().SetActive(true);
        engine.Step();
    }

    float offset() const { return view->content()->anchoredPosition().y; }

    Ref<Image> box = AddBox(canvas, {0, 400, 400, 400});
    Ref<Column> rows = Add<Column>(box, {});
    Ref<ScrollView> view;
    Ref<ScrollBar> bar;
    std::vector<int> clicks;
};

TEST_F(Scrolling, TheContentFollowsADragAndRowsStayTappable) {
    Drag({200, 450}, {30, 250});
    engine.StepFrames(30);
    EXPECT_NEAR(offset(), 250, 0.1);
    EXPECT_EQ(view->content()->anchoredPosition().x, 0);
    // The view's top edge is at 800, so this is 10 below it. With 250 scrolled away that is 260
    // into the content, which is row 2.
    Tap({200, 790});
    EXPECT_EQ(clicks, std::vector{2});
}

TEST_F(Scrolling, AFlingCoastsAndATapOnlyCatchesIt) {
    Fling({200, 450}, {0, 100});
    engine.StepFrames(5);
    const float caught = offset();
    EXPECT_GT(caught, 150);
    // The offset was read before this tap, so the press has to stop the content where it is.
    Tap({200, 600});
    engine.StepFrames(30);
    EXPECT_EQ(offset(), caught);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Scrolling, EachKindOfMovementTreatsTheEndItsOwnWay) {
    using enum ScrollView::Movement;
    // Each case pulls the content 200 past its start. Unrestricted comes last because it leaves
    // the content at -200, where a further case would begin.
    for (const auto& [movement, held, rest] : {std::tuple(Elastic, -80.0f, 0.0f), std::tuple(Clamped, 0.0f, 0.0f),
                                               std::tuple(Unrestricted, -200.0f, -200.0f)}) {
        view->movement = movement;
        Pull({200, 750}, {0, -200});
        engine.StepFrames(30);
        EXPECT_NEAR(offset(), held, 0.1);
        Lift();
        engine.StepFrames(60);
        EXPECT_EQ(offset(), rest);
    }
}

TEST_F(Scrolling, TheWheelAndTheBarMoveItWithinItsEnds) {
    Send({InputEvent::MouseMove({200, 600}), InputEvent::Wheel({0, -2})});
    engine.StepFrames(40);
    EXPECT_NEAR(offset(), 2 * view->wheelStep, 0.01);
    Send({InputEvent::Wheel({0, -20})});
    engine.StepFrames(40);
    EXPECT_NEAR(view->normalizedPosition().y, 0, 1e-4);

    // The content is at its end, 600. The thumb takes 400/1000 of the bar, or 160, which leaves
    // 240 of travel; moving it up by 120 is half of that, so the offset becomes 300.
    Press({390, 450});
    MoveTo({390, 570});
    EXPECT_NEAR(offset(), 300, 0.1);
}

TEST_F(Scrolling, TheBarIsShownExactlyWhileTheContentOverflows) {
    bar->object().SetActive(false);
    engine.Step();
    EXPECT_TRUE(view->verticalBarActive());
    // Four rows of 100 are left, which fill the view of 400 exactly, and an exact fit does not
    // count as overflow.
    for (int i = 0; i < 6; ++i) {
        rows->object().child(i)->SetActive(false);
    }
    view->Rebuild();
    EXPECT_FALSE(view->verticalBarActive());
}

TEST_F(Scrolling, AStripInsideItPassesOnDragsAcrossItself) {
    const auto holder = AddBox(rows->object().child(0)->rect(), {0, 0, 300, 100});
    const auto cards = AddBox(holder, {0, 0, 900, 100});
    const auto strip = holder->object().AddComponent<ScrollView>();
    strip->horizontal = true;
    strip->vertical = false;
    const float start = Middle(cards).x;
    // This drag is mostly sideways, so the strip takes it. The second one also starts on the strip
    // but runs mostly upwards, and moves the outer view instead.
    Drag({300, 750}, {-100, 10});
    EXPECT_NEAR(Middle(cards).x - start, -100, 0.1);
    EXPECT_EQ(offset(), 0);
    Drag({200, 730}, {5, 50});
    EXPECT_NEAR(offset(), 50, 0.1);
}

} // namespace
} // namespace drevan
