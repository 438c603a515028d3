/*
 * Sends pointer input to hit areas on a canvas and checks which objects hear of it, and in what
 * order. Listeners append entries such as "row.down " to one shared string, which is emptied each
 * time a test takes it. An object listens only to the kinds it was given, and a press that it does
 * not listen to goes on to its parent.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_trigger.h"
#include "support/ui_fixture.h"

namespace drevan {
namespace {

class Pointers : public UiFixture {
protected:
    /// Logs the kinds of event named in `kinds`.
    Ref<EventTrigger> Watch(const Ref<Component>& parent, const Rect& place, std::string name, std::string_view kinds) {
        const auto trigger = AddHittable<EventTrigger>(parent, place);
        for (const auto& [kind, event] :
             {std::pair("down", &trigger->onDown), std::pair("up", &trigger->onUp),
              std::pair("click", &trigger->onClick), std::pair("enter", &trigger->onEnter),
              std::pair("exit", &trigger->onExit), std::pair("begin", &trigger->onDragBegin),
              std::pair("end", &trigger->onDragEnd), std::pair("drop", &trigger->onDrop)}) {
            // A substring search is enough because none of the eight names occurs inside another;
            // a new kind has to keep to that.
            if (kinds.find(kind) != kinds.npos) {
                event->Add([this, entry = name + "." + kind + " "](const PointerEvent&) { log += entry; });
            }
        }
        return trigger;
    }

    std::string TakeLog() { return std::exchange(log, ""); }

    std::string log;
};

TEST_F(Pointers, EventsBubbleToTheNearestListenerAndAClickNeedsBothEndsOnIt) {
    const auto outer = Watch(canvas, {0, 0, 400, 400}, "outer", "down up click");
    Watch(outer, {0, 0, 100, 100}, "inner", "enter exit");
    Tap({50, 50});
    EXPECT_EQ(TakeLog(), "inner.enter outer.down outer.up outer.click inner.exit ");

    Press({200, 200});
    // The pointer lifts outside the 400 x 400 square, so the pressed object still gets its release
    // but no click.
    MoveTo({600, 600});
    Lift();
    EXPECT_EQ(TakeLog(), "outer.down outer.up ");
}

TEST_F(Pointers, ADragByAnotherObjectCancelsTheClick) {
    const auto list = Watch(canvas, {0, 0, 400, 400}, "list", "begin end");
    Watch(list, {0, 0, 100, 100}, "row", "down up click");
    Watch(canvas, {500, 0, 100, 100}, "bin", "drop");

    Press({50, 50});
    // A move of 9 still counts as a click, while the move of 11 below begins a drag.
    MoveTo({59, 50});
    Lift();
    EXPECT_EQ(TakeLog(), "row.down row.up row.click ") << "within the threshold";

    Press({50, 50});
    MoveTo({61, 50});
    MoveTo({550, 50});
    Lift();
    // The row is released without a click because the list took the drag, and the bin hears of the
    // drop before the list hears of the end.
    EXPECT_EQ(TakeLog(), "row.down list.begin row.up bin.drop list.end ");
}

TEST_F(Pointers, AnObjectThatDragsItselfIsReleasedBeforeItsDragEnds) {
    Watch(canvas, {0, 0, 400, 400}, "pad", "up begin end");
    Fling({50, 50}, {100, 0});
    EXPECT_EQ(TakeLog(), "pad.begin pad.up pad.end ");
}

TEST_F(Pointers, TheMouseHoversWithoutLeavingSharedAncestors) {
    const auto row = Watch(canvas, {0, 0, 400, 100}, "row", "enter exit");
    Watch(row, {0, 0, 100, 100}, "a", "enter exit");
    Watch(row, {100, 0, 100, 100}, "b", "enter exit");
    Send({InputEvent::MouseMove({50, 50})});
    Send({InputEvent::MouseMove({150, 50})});
    // The row stayed quiet while the mouse went from a to b, as it holds both. Leaving altogether
    // exits from the child outwards.
    Send({{InputEvent::Kind::MouseLeave}});
    EXPECT_EQ(TakeLog(), "a.enter row.enter a.exit b.enter b.exit row.exit ");
}

TEST_F(Pointers, SwitchingInputOffDropsAPressWithoutActingOnIt) {
    const auto button = AddHittable<Button>(canvas, {0, 0, 100, 100});
    button->onClick.Add([this] { log += "click "; });
    Press({50, 50});
    events->object().SetActive(false);
    // Gives the pressed tint time to return to white.
    engine.StepFrames(20);
    EXPECT_EQ(button->GetComponent<Image>()->tint(), kWhite);
    EXPECT_FALSE(EventSystem::Current());

    events->object().SetActive(true);
    // This lift belongs to the dropped press, so it must not complete a click on the button
    // beneath.
    Lift();
    EXPECT_EQ(TakeLog(), "");
    Tap(button);
    EXPECT_EQ(TakeLog(), "click ");
}

TEST_F(Pointers, AListenerMayDestroyItselfAndTheEventSystem) {
    const auto button = AddHittable<Button>(canvas, {0, 0, 100, 100});
    // The listener after this one must still run although its button is gone. It logs once, for
    // the first tap; the second tap finds neither a button nor an event system.
    button->onClick.Add([&] {
        DestroyNow(button->object());
        DestroyNow(events->object());
    });
    button->onClick.Add([this] { log += "second "; });
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(TakeLog(), "second ");
}

TEST_F(Pointers, CoversAndGroupsDecideWhatIsReached) {
    const auto under = Watch(canvas, {0, 0, 100, 100}, "under", "click");
    // The cover is a sibling of the area beneath and not its child, so a tap that it takes cannot
    // bubble there.
    const auto cover = AddHittable<CanvasGroup>(canvas, {0, 0, 100, 100});
    Tap(under);
    EXPECT_EQ(TakeLog(), "");
    cover->blocksInput = false;
    Tap(under);
    EXPECT_EQ(TakeLog(), "under.click ");
}

} // namespace
} // namespace drevan
