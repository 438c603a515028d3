#pragma once

#include <type_traits>
#include <utility>

namespace drevan {

template <class Signature>
class FunctionRef;

/// A callable borrowed for the length of one call. Never store one: use `Callback` for that.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
    FunctionRef(F&& function)
        : _function(const_cast<void*>(static_cast<const void*>(&function))), _call([](void* f, Args... args) -> R {
              return static_cast<R>((*static_cast<std::remove_reference_t<F>*>(f))(static_cast<Args&&>(args)...));
          }) {}

    R operator()(Args... args) const { return _call(_function, static_cast<Args&&>(args)...); }

private:
    void* _function;
    R (*_call)(void*, Args...);
};

} // namespace drevan
