#pragma once

#include "engine/core/callback.h"
#include "engine/core/operation.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace drevan {

/// What a suspended routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frames, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition };

    Kind kind = Kind::Frames;
    /// A count or a length; once the wait has begun, the clock reading that ends it.
    double amount = 1;
    Callback<bool()> condition = {};
    int startFrame = 0;
};

inline Wait NextFrame() {
    return {};
}
/// Does not wait at all for a count of 0 or less.
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, double(count)};
}
/// Scaled time; at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Tested at once, then every frame.
inline Wait Until(Callback<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

class RoutineHandle;

/// A coroutine that runs over several frames. It does nothing until it is started (`Component::StartRoutine`),
/// awaited by another routine or stepped by hand, and it can be dropped at any point, even from inside itself.
///
/// It awaits a `Wait`, another `Routine` (whose exception passes up), a `RoutineHandle` or an `Operation`.
/// Parameters are taken by value, and a routine is never a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// An empty routine is done.
    bool done() const { return !_frame || _frame.done(); }

    /// Runs to the next wait, whatever the last one asked for. True while there is more to do.
    /// An exception from the routine passes to the caller.
    bool Step();
    /// `Step`, but only if the routine's wait is over.
    bool Poll();

    /// What the innermost routine waits for; null before the first step and after the last.
    const Wait* wait() const;

    struct promise_type {
        struct Suspension {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Frame) const noexcept {}
            void await_resume() const noexcept {}
        };

        struct Nested : Suspension {
            promise_type& outer;
            void await_resume() const { outer.EndNested(); }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Suspension await_transform(Wait next);
        Suspension await_transform(const RoutineHandle& handle);
        Suspension await_transform(std::shared_ptr<const Operation> operation);
        Nested await_transform(Routine routine);
        void EndNested();

        Wait wait;
        Frame nested;
        std::exception_ptr exception;
        bool started = false;
        bool running = false;
        bool dropped = false;
    };

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A started routine. Letting go of the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Routine> routine) : _routine(std::move(routine)) {}

    bool running() const;
    /// Does nothing when the routine has ended.
    void Stop() const;

private:
    std::weak_ptr<Routine> _routine;
};

/// Runs the routines side by side and ends with the last of them.
Routine WhenAll(std::vector<Routine> routines);

} // namespace drevan
