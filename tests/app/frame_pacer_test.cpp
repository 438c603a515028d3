#include "app/frame_pacer.h"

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

} // namespace
} // namespace drevan
