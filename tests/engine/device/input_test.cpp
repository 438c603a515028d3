/*
 * Feeds made-up system events into the input queue and checks what the game sees frame by frame.
 * Push only queues; a step of the engine turns queued events into finger phases, key states and
 * requests. Events of one finger that cannot share a frame are spread over several, so a test
 * steps as often as its gesture needs.
 */
#include "engine/device/input.h"

#include "engine/device/desktop.h"
#include "engine/scene/engine.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

// Steps once before the first look, since nothing queued is visible until then. The gesture must
// end in an up or a cancel, or the loop would not finish.
std::vector<FingerPhase> PhasesUntilIdle(Engine& engine) {
    std::vector<FingerPhase> phases;
    for (engine.Step(); !Input::fingers().empty(); engine.Step()) {
        phases.push_back(Input::fingers()[0].phase);
    }
    return phases;
}

TEST(Input, NothingOfAGestureWithinOneFrameIsLost) {
    using enum FingerPhase;
    Engine engine;
    Input::Push(InputEvent::FingerDown(0, {10, 10}));
    Input::Push(InputEvent::FingerUp(0, {10, 10}));
    Input::Push(InputEvent::FingerDown(0, {10, 10}));
    Input::Push(InputEvent::FingerMove(0, {50, 10}));
    Input::Push(InputEvent::FingerMove(0, {90, 10}));
    Input::Push(InputEvent::FingerUp(0, {90, 10}));
    // Six events take five frames, because the two moves in a row are merged into one.
    EXPECT_EQ(PhasesUntilIdle(engine), (std::vector{Began, Ended, Began, Moved, Ended}));
}

TEST(Input, AFingerReportsItsMovementAndItsTaps) {
    Engine engine;
    Input::Push(InputEvent::FingerDown(3, {10, 10}));
    Input::Push(InputEvent::FingerUp(3, {10, 10}));
    Input::Push(InputEvent::FingerDown(3, {12, 10}));
    // Down, up and down again take a frame each, so the third frame shows the second press,
    // counted as tap 2.
    engine.StepFrames(3);
    EXPECT_TRUE(Input::primaryPressed());
    EXPECT_EQ(Input::fingers()[0].tapCount, 2);

    engine.Step();
    EXPECT_EQ(Input::fingers()[0].phase, FingerPhase::Stationary);
    Input::Push(InputEvent::FingerMove(3, {20, 10}));
    Input::Push(InputEvent::FingerMove(3, {22, 15}));
    engine.Step();
    // Measured from the last reported place: (22, 15) - (12, 10). The time covers the stationary
    // frame too, hence two frames of 1/60 s.
    EXPECT_EQ(Input::fingers()[0].delta, Vec2(10, 5));
    EXPECT_NEAR(Input::fingers()[0].deltaTime, 2.0f / 60, 1e-4);
}

TEST(Input, BackIsOneWholeFramePerStrokeAndNotWhileTyping) {
    Engine engine;
    Input::Push(InputEvent::KeyDown(Key::Escape));
    engine.Step();
    EXPECT_TRUE(Input::backPressed());
    Input::Push(InputEvent::KeyDown(Key::Escape));
    engine.Step();
    EXPECT_FALSE(Input::backPressed()) << "a repeat of the held key";

    Input::Push(InputEvent::KeyUp(Key::Escape));
    // The release of the held key and a whole new stroke fall into one frame, and the press must
    // still be seen.
    Input::PushKeyStroke(Key::Escape);
    engine.Step();
    EXPECT_TRUE(Input::backPressed());

    Input::BeginTextEntry({});
    Input::PushKeyStroke(Key::Escape);
    engine.StepFrames(1);
    EXPECT_FALSE(Input::backPressed());
}

TEST(Input, SystemEventsCancelPauseAndQuit) {
    Engine engine;
    Input::Push(InputEvent::FingerDown(0, {1, 1}));
    Input::Push(InputEvent::KeyDown(Key::Left));
    engine.Step();
    for (const auto kind : {InputEvent::Kind::FocusLost, InputEvent::Kind::Pause, InputEvent::Kind::Quit}) {
        Input::Push({kind});
    }
    engine.Step();
    EXPECT_EQ(Input::fingers()[0].phase, FingerPhase::Cancelled);
    // Left was never released by an event, so the axis would still be pulled if the keys were not
    // let go.
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_TRUE(engine.paused());
    EXPECT_TRUE(Desktop::quitRequested());
}

} // namespace
} // namespace drevan
