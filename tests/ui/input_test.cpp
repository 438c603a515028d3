/*
 * Feeds finger, key and wheel events to the input components and checks what they report. Buttons
 * append their letter to `log`, so one string shows both which callbacks ran and in what order.
 * Time passes in engine frames, and the expected counts take sixty of them to a second.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "support/ui_fixture.h"
#include "ui/input/custom_input_module.h"
#include "ui/input/long_press.h"
#include "ui/input/long_press_controller.h"
#include "ui/input/pointer_event_ui.h"
#include "ui/input/swipe_flick_manager.h"
#include "ui/input/ui_gesture.h"

namespace drevan {
namespace {

class GameInput : public UiFixture {
protected:
    GameInput() { events->object().AddComponent<CustomInputModule>(); }

    Ref<Button> AddButton(const Rect& place, char name) {
        const auto button = AddHittable<Button>(canvas, place);
        button->onClick.Add([this, name] { log += name; });
        return button;
    }

    std::string log;
};

// Finger 1 is lifted first in the list, yet button a, under finger 0, is the one that clicks.
// Button b must lose its pressed tint without a click and still work afterwards: the later tap
// adds the "b".
TEST_F(GameInput, OfTwoFingersLiftedInOneFrameOnlyTheFirstClicks) {
    AddButton({0, 0, 100, 100}, 'a');
    const auto second = AddButton({100, 0, 100, 100}, 'b');
    Send({InputEvent::FingerDown(0, {50, 50}), InputEvent::FingerDown(1, {150, 50})});
    Send({InputEvent::FingerUp(1, {150, 50}), InputEvent::FingerUp(0, {50, 50})});
    engine.StepFrames(10);
    EXPECT_EQ(second->GetComponent<Image>()->tint(), kWhite);
    Tap(second);
    EXPECT_EQ(log, "ab");
}

TEST_F(GameInput, KeysMoveTheSelectionAndSubmitUnlessSomethingCoversIt) {
    Tap(AddButton({0, 0, 100, 100}, 'a'));
    AddButton({300, 0, 100, 100}, 'b');
    AddButton({0, 150, 100, 100}, 'c');
    Strike(Key::Right);
    Strike(Key::Enter);
    // The box lies over the selected button b, so the second Enter must add nothing to the log.
    AddBox(canvas, {0, 0, 750, 1334});
    Strike(Key::Enter);
    EXPECT_EQ(log, "ab");
}

TEST_F(GameInput, AHeldKeyRepeatsTenTimesASecondAfterHalfASecond) {
    const auto slider = Build(R"(<Slider max="100" wholeNumbers="true"/>)")->GetComponent<Slider>();
    slider->Select();
    Send({InputEvent::KeyDown(Key::Right)});
    // 28 frames fall just short of half a second, so the 1 comes from the press itself. After 92
    // frames, about 1.53 s, some ten repeats have followed.
    engine.StepFrames(28);
    EXPECT_EQ(slider->value(), 1);
    engine.StepFrames(64);
    EXPECT_NEAR(slider->value(), 11, 1);
}

TEST_F(GameInput, ALongPressFiresOnceAndEveryPressReleases) {
    const auto press = AddHittable<LongPress>(canvas, {0, 0, 100, 100});
    press->_onLongPress.Add([this] { log += "long "; });
    press->_onRelese.Add([this] { log += "up "; });
    for (const int frames : {10, 60}) {
        Press({50, 50});
        engine.StepFrames(frames);
        Lift();
    }
    EXPECT_EQ(log, "up long up ");

    Press({50, 50});
    // Switching input off ends the press: it adds "up " but no "long ", though the 60 frames would
    // have been enough for one.
    events->SetEnabled(false);
    engine.StepFrames(60);
    EXPECT_EQ(log, "up long up ") << "input went off under the finger";
}

TEST_F(GameInput, AHoldStepsSlowlyThenFastAndOnlyATapStepsOnRelease) {
    int value = 0;
    LongPressController controller;
    controller.Initialize(0.49f, 0.09f, 2.01f, [&] { ++value; }, [&] { --value; });
    const auto hold = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            controller.UpdateLongPress();
        }
        return value;
    };
    controller.OnLongUp();
    // The 0.49 s interval is reached on the 30th frame, so 120 frames give 4 steps. Past 2.01 s
    // the interval is 0.09 s, reached on the 6th frame, so 60 more give 10.
    EXPECT_EQ(hold(120), 4);
    EXPECT_EQ(hold(60), 14);
    controller.OnLongUpRelase();
    EXPECT_EQ(hold(60), 14);
    // No hold came before this release, so it counts as a tap and steps down once, from 14 to 13.
    controller.OnLongDownRelase();
    EXPECT_EQ(value, 13);
}

TEST_F(GameInput, PinchesAndTheWheelZoom) {
    Zb::UIGesture gesture;
    const auto zoomAfter = [&](std::initializer_list<InputEvent> input) {
        Send(input);
        gesture.Update();
        return gesture.inputData().IsPinch ? gesture.inputData().Zoom : 0;
    };
    // The wheel turned forward zooms in, as fingers moving apart do; backward out.
    EXPECT_EQ(zoomAfter({InputEvent::Wheel({0, 3})}), -0.25f);
    // Three notches and one notch give the same amount; just the sign follows the wheel.
    EXPECT_EQ(zoomAfter({InputEvent::Wheel({0, -1})}), 0.25f);
    EXPECT_EQ(zoomAfter({InputEvent::FingerDown(0, {100, 0}), InputEvent::FingerDown(1, {200, 0})}), 0);
    EXPECT_EQ(zoomAfter({InputEvent::FingerMove(0, {90, 0}), InputEvent::FingerMove(1, {210, 0})}), -0.04f);
    EXPECT_EQ(zoomAfter({InputEvent::FingerMove(0, {95, 0}), InputEvent::FingerMove(1, {205, 0})}), 0.04f);
    engine.StepFrames(60);
    EXPECT_EQ(zoomAfter({InputEvent::FingerMove(0, {94, 0}), InputEvent::FingerMove(1, {206, 0})}), 0) << "too slow";

    // Fingers 0 and 1 are still down, so these four make six, of which five are counted.
    for (int id = 2; id < 6; ++id) {
        zoomAfter({InputEvent::FingerDown(id, {0, 0})});
    }
    EXPECT_EQ(gesture.inputData().TouchCount, 5);
}

TEST_F(GameInput, FlicksAreReadAsDirectionsOnceAndSwipesAllAlong) {
    using Mode = SwipeFlickManager::ModeType;
    const auto reader = AddHittable<SwipeFlickManager>(canvas, {0, 0, 400, 400});
    const auto read = [&](Mode mode, Vec2 travel) {
        log.clear();
        reader->SetData(mode, 20, [this](auto direction, Vec2) { log += EnumName(direction) + " "; });
        // Travel is measured from {200, 200}, not from the press: {25, 5} reads as Right, though
        // it ends {25, 25} from where the finger went down.
        Press({200, 180});
        MoveTo({200, 200});
        MoveTo(Vec2(200) + travel);
        Lift();
        return log;
    };
    EXPECT_EQ(read(Mode::Flick, {25, 5}), "Right ");
    EXPECT_EQ(read(Mode::Flick, {25, 22}), "UpperRight ");
    EXPECT_EQ(read(Mode::Flick, {-22, -25}), "LowerLeft ");
    EXPECT_EQ(read(Mode::FourDirectionFlick, {-22, -25}), "Bottom ");
    EXPECT_EQ(read(Mode::Flick, {30, 30}), "");
    // The travel must exceed the 20 given to SetData; exactly 20 reads as nothing.
    EXPECT_EQ(read(Mode::Flick, {20, 0}), "");
    EXPECT_EQ(read(Mode::FourDirectionSwipe, {-25, 22}), "Left Left ");
    EXPECT_EQ(read(Mode::None, {50, 0}), "");
}

TEST_F(GameInput, PointersConvertIntoAScaledRectangle) {
    const auto pad = Add<PointerEventUI>(canvas, {100, 100, 200, 200});
    pad->object().SetLocalScale({2, 2, 0});
    // The rectangle's centre is {200, 200}, so the point is {40, -20} from it, halved by the scale
    // to {20, -10}. A vector is scaled without the offset.
    EXPECT_EQ(pad->ScreenPointToVirtualPoint({240, 180}, {}), Vec2(20, -10));
    EXPECT_EQ(pad->ScreenVectorToVirtualVector({10, 4}, {}), Vec2(5, 2));
}

} // namespace
} // namespace drevan
