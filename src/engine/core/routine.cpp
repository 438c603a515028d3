/*
 * Drives coroutines that pause across frames. A caller polls a routine, which reads the innermost
 * wait, tests it against the clock and, once it is over, steps the chain of nested frames from the
 * inside out. Awaiting something either goes straight on or records a wait in the promise and
 * suspends. The `running` and `dropped` flags in the promise let a routine be discarded from
 * inside its own code, with its frame destroyed once control has come back out.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/clock_state.h"

namespace drevan {

namespace {

/// Lets a wait of exactly n frames' length end on the nth frame whatever the rounding.
constexpr double kTimeMargin = 1e-5;

/// The reading of the clock that this kind of wait goes by.
double Now(Wait::Kind kind) {
    const ClockState& clock = ClockState::Get();
    switch (kind) {
    case Wait::Kind::Seconds: return clock.time;
    case Wait::Kind::RealSeconds: return Clock::realTime();
    case Wait::Kind::FixedStep: return clock.fixedSteps;
    case Wait::Kind::EndOfFrame: return clock.frameEnds;
    default: return clock.frame;
    }
}

bool IsOver(const Wait& wait) {
    if (wait.kind == Wait::Kind::Condition) {
        return wait.condition();
    }
    const bool timed = wait.kind == Wait::Kind::Seconds || wait.kind == Wait::Kind::RealSeconds;
    // Awaiting `Seconds(0)` in frame 10 meets its reading at once, so the start frame holds it
    // back until the frame number changes. Counted waits need no such guard, as their target
    // already lies ahead.
    return Now(wait.kind) + kTimeMargin >= wait.amount && !(timed && Clock::frame() == wait.startFrame);
}

/// Runs the innermost routine, and each outer one whose inner one ended. True while `frame` has more to do.
bool Resume(Routine::Frame frame) {
    auto& promise = frame.promise();
    promise.started = promise.running = true;
    // An inner routine with more to do keeps the outer one suspended. `dropped` is read after the
    // inner run because that run may have set it.
    if (!(promise.nested && Resume(promise.nested)) && !promise.dropped) {
        frame.resume();
    }
    promise.running = false;
    return !frame.done();
}

/// Innermost first, as a stack unwinds.
void DestroyFrame(Routine::Frame frame) {
    if (frame) {
        DestroyFrame(std::exchange(frame.promise().nested, {}));
        frame.destroy();
    }
}

/// A frame that is running is left for its `Step` to destroy.
void Drop(Routine::Frame frame) {
    // Destroying a coroutine that is not suspended is undefined behaviour, hence only the mark
    // here.
    if (frame && frame.promise().running) {
        frame.promise().dropped = true;
    } else {
        DestroyFrame(frame);
    }
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // The inner exchange empties `other` first, so assigning a routine to itself puts its frame
    // back and drops nothing.
    Drop(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine() {
    Drop(std::exchange(_frame, {}));
}

bool Routine::Step() {
    if (done() || _frame.promise().running) {
        return !done();
    }
    // From here on `this` may be gone.
    const Frame frame = _frame;
    const bool more = Resume(frame) && !frame.promise().dropped;
    // Taken out of the promise before the frame, and the promise with it, can be destroyed.
    const std::exception_ptr exception = std::exchange(frame.promise().exception, nullptr);
    if (frame.promise().dropped) {
        DestroyFrame(frame);
    }
    if (exception) {
        std::rethrow_exception(exception);
    }
    return more;
}

bool Routine::Poll() {
    const Wait* pending = wait();
    // With no wait pending, `Step` either starts the routine or reports that it is done.
    return pending && !IsOver(*pending) ? true : Step();
}

const Wait* Routine::wait() const {
    if (done() || !_frame.promise().started) {
        return nullptr;
    }
    Frame frame = _frame;
    while (frame.promise().nested) {
        frame = frame.promise().nested;
    }
    // Points into the promise, so it is valid only as long as that frame.
    return &frame.promise().wait;
}

auto Routine::promise_type::await_transform(Wait next) -> Suspension {
    if (next.kind == Wait::Kind::Condition ? next.condition() : next.kind == Wait::Kind::Frames && next.amount <= 0) {
        return {true};
    }
    // Turns a length into an absolute reading: `Frames(3)` awaited in frame 10 ends at 13. A
    // condition ignores the sum.
    next.amount += Now(next.kind);
    next.startFrame = Clock::frame();
    wait = std::move(next);
    return {false};
}

auto Routine::promise_type::await_transform(const RoutineHandle& handle) -> Suspension {
    return await_transform(Until([handle] { return !handle.running(); }));
}

auto Routine::promise_type::await_transform(std::shared_ptr<const Operation> operation) -> Suspension {
    return await_transform(Until([operation = std::move(operation)] { return !operation || operation->done(); }));
}

auto Routine::promise_type::await_transform(Routine routine) -> Nested {
    if (routine.done()) {
        return {{true}, *this};
    }
    // Stored before it runs, so that `wait` and `DestroyFrame` can reach the inner frame from the
    // outer one.
    nested = std::exchange(routine._frame, {});
    // The inner routine runs at once up to its first wait. If it ends there, the outer one goes on
    // without suspending, unless it was dropped meanwhile and must suspend to be destroyed.
    const bool ended = !Resume(nested);
    return {{ended && !dropped}, *this};
}

void Routine::promise_type::EndNested() {
    if (nested) {
        // Copied first, since destroying the frame releases the promise's own reference. The
        // rethrow happens inside the outer coroutine, which can catch it at its `co_await`.
        const std::exception_ptr failure = nested.promise().exception;
        DestroyFrame(std::exchange(nested, {}));
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

bool RoutineHandle::running() const {
    const auto routine = _routine.lock();
    return routine && !routine->done();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) {
        *routine = Routine();
    }
}

Routine WhenAll(std::vector<Routine> routines) {
    for (;;) {
        bool more = false;
        for (Routine& routine : routines) {
            // `|=` does not short-circuit, so each routine is polled every frame even when an
            // earlier one has more to do.
            more |= routine.Poll();
        }
        if (!more) {
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace drevan
