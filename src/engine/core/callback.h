#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace drevan {

class Routine;

template <class Signature>
class Callback;

/// A stored function. Calling an empty one does nothing, and it may replace or clear itself while it runs.
/// One that uses `this` is made with `Bind`.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) : _target(static_cast<Target*>(new Holder<F>(std::move(function)))) {
        static_assert(!std::is_void_v<R> || !std::is_same_v<std::invoke_result_t<F&, Args...>, Routine>,
                      "this routine would be dropped without running: start it");
    }

    explicit operator bool() const { return _target != nullptr; }

    R operator()(Args... args) const {
        if (const std::shared_ptr<Target> target = _target) {
            return target->Call(static_cast<Args&&>(args)...);
        }
        return R();
    }

    /// Empties the callback, then calls what it held.
    R CallOnce(Args... args) { return std::exchange(*this, nullptr)(static_cast<Args&&>(args)...); }

private:
    struct Target {
        virtual ~Target() = default;
        virtual R Call(Args&&... args) = 0;
    };

    template <class F>
    struct Holder final : Target {
        explicit Holder(F&& f) : function(std::move(f)) {}
        R Call(Args&&... args) override { return static_cast<R>(function(static_cast<Args&&>(args)...)); }
        F function;
    };

    std::shared_ptr<Target> _target;
};

} // namespace drevan
