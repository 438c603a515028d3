/*
 * Checks on which frame each kind of wait ends, and what ends a routine early: its object, its
 * owner's destruction or an exception. Mark writes a note before and after a wait, Then chains an
 * action behind another routine, and RecordFrame stores the frame on which its wait ended. A
 * started routine runs at once up to its first wait, which is why some tests empty the trace right
 * after starting one.
 */
#include "engine/core/jobs.h"
#include "engine/scene/probe.h"
#include "support/expected_errors.h"

namespace drevan {
namespace {

using Routines = SceneTest;

// Parameters are taken by value so that the coroutine owns them: it is resumed long after the
// caller's arguments are gone.
Routine Mark(std::string name, Wait wait) {
    Probe::trace.push_back(name + "<");
    co_await wait;
    Probe::trace.push_back(name + ">");
}

Routine Then(Routine first, Callback<void()> action) {
    co_await std::move(first);
    action();
}

template <class Awaited>
Routine RecordFrame(Awaited awaited, int* frame) {
    co_await awaited;
    *frame = Clock::frame();
}

TEST_F(Routines, EachWaitEndsOnItsFrame) {
    // Scaled and real time differ at this scale: with 60 frames to a second, Seconds(1) ends after
    // 30 frames, while RealSeconds(0.1f) still takes 6.
    Clock::SetScale(2);
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 1},  {Frames(3), 3},       {Frames(0), 0},
        {Seconds(0), 1},   {Seconds(1), 30},     {RealSeconds(0.1f), 6},
        {EndOfFrame(), 1}, {NextFixedStep(), 1}, {Until([] { return Clock::frame() == 9; }), 9},
    };
    // Starts at -1 to tell a wait that never ended from Frames(0), which ends at once on frame 0.
    // The routines keep pointers into the vector, so it must not grow after this.
    std::vector<int> frames(std::size(cases), -1);
    for (size_t i = 0; i < frames.size(); ++i) {
        StartFreeRoutine(RecordFrame(cases[i].first, &frames[i]));
    }
    int jobFrame = -1;
    StartFreeRoutine(RecordFrame(RunJob([] {}), &jobFrame));
    engine.StepFrames(40);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], cases[i].second) << "case " << i;
    }
    EXPECT_EQ(jobFrame, 1);
}

TEST_F(Routines, OneStartedInAFrameWaitsForTheNext) {
    int frame = 0;
    const auto a = Make("a");
    // Begin comes in frame 1, and the wait ends in frame 2, not in a later pass of the same frame.
    a->planted["begin"] = [&] { a->StartRoutine(RecordFrame(NextFrame(), &frame)); };
    engine.StepFrames(3);
    EXPECT_EQ(frame, 2);
}

TEST_F(Routines, AreLazyAndCanBeSteppedByHand) {
    Routine routine = Then(Mark("inner", Seconds(100)), [] { Probe::trace.emplace_back("outer"); });
    EXPECT_EQ(Trace(), "");
    EXPECT_TRUE(routine.Step());
    // Poll respects the wait and leaves the routine where it is, whereas Step goes on past it
    // without the 100 seconds having gone by.
    EXPECT_TRUE(routine.Poll());
    EXPECT_EQ(Trace(), "inner<");
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(Trace(), "inner> outer");
}

TEST_F(Routines, EndWithTheirObjectButNotWithTheEnabledFlag) {
    const auto a = Make("a");
    const RoutineHandle handle = a->StartRoutine(Mark("r", Seconds(1)));
    a->SetEnabled(false);
    EXPECT_TRUE(handle.running());
    a->object().SetActive(false);
    EXPECT_FALSE(handle.running());
    Trace();
    // On an inactive object the routine is not even started: no "refused<" is noted. The 90 frames
    // are more than the second that the first routine was waiting for.
    a->StartRoutine(Mark("refused", NextFrame()));
    a->object().SetActive(true);
    engine.StepFrames(90);
    EXPECT_EQ(Trace(), "");
}

TEST_F(Routines, OneThatDestroysItsOwnerRunsOnlyToItsNextWait) {
    const auto a = Make("a");
    a->SetEnabled(false);
    // The inner routine finishes the action that destroys its owner, but the outer one is not
    // resumed after it. The owner was disabled, so its trace has no disable hook.
    Routine inner = Then(Mark("r", NextFrame()), [=] { DestroyNow(a->object()); });
    a->StartRoutine(Then(std::move(inner), [] { Probe::trace.emplace_back("unreached"); }));
    Trace();
    engine.StepFrames(2);
    EXPECT_EQ(Trace(), "r> a.destroy");
}

TEST_F(Routines, AnExceptionEndsTheChainAndNothingElse) {
    const ExpectedErrors errors;
    // The fault passes from the inner routine through the outer one, which skips its action, and
    // is reported once. The unrelated b runs on.
    Routine failing = Then(Mark("a", NextFrame()), [] { throw Fault("broken"); });
    StartFreeRoutine(Then(std::move(failing), [] { Probe::trace.emplace_back("unreached"); }));
    StartFreeRoutine(Mark("b", NextFrame()));
    engine.Step();
    EXPECT_EQ(Trace(), "a< b< a> b>");
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Routines, AFailedJobReportsThroughItsOperation) {
    // The exception does not come out of Step; its text is kept in the operation for whoever asks.
    const auto job = RunJob([] { throw std::runtime_error("no luck"); });
    engine.Step();
    EXPECT_EQ(job->error(), "no luck");
}

} // namespace
} // namespace drevan
