/*
 * Exercises the state machine with small handlers that write to a trace or jump by themselves, and
 * StepAfter with short runs of steps. A handler's answer names the state to go to, and UpdateState
 * follows such answers until a state stays, whereas Start hands the answer back unfollowed.
 */
#include "shell/state_machine.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

enum class Step { A, B, C, Unknown };
using enum Step;

TEST(StateMachine, FollowsAChainOfEnterHandlers) {
    StateMachine<Step> machine;
    std::string trace;
    // The frame is counted before the handler runs: the first update sees 1 and stays in A, the
    // second sees 2 and leaves for B.
    machine.AddState(A, {}, [&] { return machine.CurrentFrame() == 2 ? B : A; }, [&] { trace += "exitA "; });
    // Entering B answers C at once, so the second update passes through both states, with an exit
    // and a change for each.
    machine.AddState(B, [] { return C; }, {}, [&] { trace += "exitB "; });
    machine.AddState(C, {});
    machine.SetCallbackOnChange([&] { trace += "changed "; });

    machine.Start(A);
    EXPECT_EQ(machine.UpdateState(), A);
    machine.SetIndex(3);
    EXPECT_EQ(machine.UpdateState(), C);
    EXPECT_EQ(trace, "exitA changed exitB changed ");
    EXPECT_EQ(machine.LastState(), B);

    EXPECT_EQ(machine.Start(B), C);
    EXPECT_EQ(machine.CurrentState(), B) << "Start does not follow the answer";
    machine.Start(A);
    EXPECT_EQ(machine.CurrentIndex(), 0);
}

TEST(StateMachine, AHandlerMayJumpAndThenStay) {
    StateMachine<Step> machine;
    machine.AddState(A, {}, [&] {
        // The jump has already made B current, so returning it asks for no further change and B's
        // frame count stays at 0.
        machine.Start(B);
        return machine.CurrentState();
    });
    machine.AddState(B, {});
    machine.Start(A);
    EXPECT_EQ(machine.UpdateState(), B);
    EXPECT_EQ(machine.CurrentFrame(), 0);
    EXPECT_THROW(machine.AddState(A, {}), Fault);
    // A state that was never added is refused before anything changes, so the machine is still in
    // B.
    EXPECT_THROW(machine.ChangeState(Unknown), Fault);
    EXPECT_EQ(machine.CurrentState(), B);
}

TEST(StateMachine, StepAfterWalksARunOfStepsAndFallsBackPastItsEnd) {
    const std::vector<Step> steps = {A, C, B};
    EXPECT_EQ(StepAfter(steps, A, Unknown), C);
    EXPECT_EQ(StepAfter(steps, C, Unknown), B);
    EXPECT_EQ(StepAfter(steps, B, Unknown), Unknown) << "the last step";
    EXPECT_EQ(StepAfter({A, C}, B, Unknown), Unknown) << "a step not in the run";
    EXPECT_EQ(StepAfter({}, A, B), B);
}

} // namespace
} // namespace drevan
