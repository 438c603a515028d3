#include "app/frame_pacer.h"
#include "engine/core/clock.h"
#include "engine/device/input.h"
#include "engine/render/drawing_test.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using Seconds = std::chrono::duration<double>;

TEST(FramePacer, RunsSixtyWholeFramesASecondOnAnyDisplay) {
    for (const double hertz : {60.0, 75.0, 144.0, 240.0}) {
        const FramePacer::Time start;
        FramePacer pacer(start);
        FramePacer::Time now = start;
        for (int i = 0; i < 600; ++i) {
            const FramePacer::Frame frame = pacer.Next(now);
            ASSERT_DOUBLE_EQ(frame.seconds, 1.0 / 60) << hertz;
            const double drawn = Seconds(std::max(now, frame.start) - start).count() + 0.002;
            now = start + std::chrono::round<std::chrono::nanoseconds>(Seconds(std::ceil(drawn * hertz) / hertz));
        }
        EXPECT_NEAR(Seconds(now - start).count(), 10, 0.02) << hertz;
    }
}

TEST(FramePacer, CountsAStallOnceAndDoesNotRushAfterIt) {
    const FramePacer::Time late = FramePacer::Time() + std::chrono::milliseconds(505);
    FramePacer pacer({});
    EXPECT_DOUBLE_EQ(pacer.Next(late).seconds, 0.5);
    EXPECT_GT(pacer.Next(late).start, late);
}

class FrameLoops : public DrawingTest {
protected:
    FrameLoops() {
        Overlay([this](Painter& painter) {
            ++looks;
            Fill(painter, {10, 10, 20, 20}, color);
        });
    }

    /// How many times the frame was looked at, printed or drawn, over that many frames of the loop.
    int LooksOver(int frames) {
        const int before = looks;
        for (int frame = 0; frame < frames; ++frame) {
            loop.RunFrame();
        }
        return looks - before;
    }

    FrameLoop loop{engine, window};
    Color color = kGreen;
    int looks = 0;
};

TEST_F(FrameLoops, AStillScreenIsLookedAtEveryFrameAndWhileThePlayerIsAwayATenthOfASecondAtATime) {
    // Two frames drawn, the second the same as the first; from then on each is printed alone.
    EXPECT_EQ(LooksOver(FrameLoop::kRestFrames + 1), FrameLoop::kRestFrames + 1);
    EXPECT_EQ(window.framesShown(), 2);
    EXPECT_FALSE(loop.resting());

    engine.StepFrames(int(Input::kAwaySeconds) * Clock::kFrameRate);
    ASSERT_TRUE(Input::away());
    ASSERT_TRUE(loop.resting());
    // Each frame rests, and counts for six periods of the clock.
    const float before = Clock::unscaledTime();
    EXPECT_EQ(LooksOver(3), 3);
    EXPECT_NEAR(Clock::unscaledTime() - before, 3 * 0.1, 1e-4);
    // What changes by itself shows at the next look, and the loop is back at every period until it has been still
    // again for as many frames as a rest counts for.
    color = kBlue;
    LooksOver(1);
    EXPECT_EQ(window.framesShown(), 3);
    EXPECT_TRUE(Shows(window.Capture(), 15, 15, kBlue));
    for (int frame = 0; frame < FrameLoop::kRestFrames; ++frame) {
        EXPECT_FALSE(loop.resting()) << frame;
        LooksOver(1);
    }
    EXPECT_TRUE(loop.resting());

    // The player is back at once.
    LooksOver(2);
    Input::Push(InputEvent::MouseMove({1, 1}));
    EXPECT_EQ(LooksOver(1), 1);
    EXPECT_FALSE(Input::away());
    EXPECT_FALSE(loop.resting());
}

TEST_F(FrameLoops, APausedGameDrawsNothingAndRests) {
    LooksOver(2);
    engine.SetPaused(true);
    EXPECT_TRUE(loop.resting());
    const int shown = window.framesShown();
    EXPECT_EQ(LooksOver(2), 0);
    EXPECT_EQ(window.framesShown(), shown);
    EXPECT_NEAR(Clock::unscaledDelta(), 0.1, 1e-6);
    engine.SetPaused(false);
    EXPECT_FALSE(loop.resting());
    EXPECT_EQ(LooksOver(1), 1);
}

} // namespace
} // namespace drevan
