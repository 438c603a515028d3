#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace drevan {

class Tracked;

/// Tells whether a `Tracked` object still lives, without touching the object. Main thread only.
class Life {
public:
    bool alive() const { return _id != 0 && slots[_slot].id == _id; }
    Tracked* target() const { return alive() ? slots[_slot].target : nullptr; }

private:
    friend class Tracked;

    struct Slot {
        Tracked* target;
        int id;
        uint32_t nextFree;
    };

    static inline Slot* slots = nullptr;
    uint32_t _slot = 0;
    int _id = 0;
};

/// Base of everything that a `Ref` can point at or a callback can be bound to.
class Tracked {
public:
    Tracked();
    /// A copy is another object, with an identity of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Unique for the whole run.
    int instanceId() const { return _life._id; }
    Life life() const { return _life; }

    /// Wraps a lambda so that it is skipped once this object is gone.
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    auto Bind(F function) const {
        return [life = _life, function = std::move(function)]<class... Args>(
                   Args&&... args) mutable -> std::invoke_result_t<F&, Args...> {
            if (life.alive()) {
                return function(static_cast<Args&&>(args)...);
            }
            return std::invoke_result_t<F&, Args...>();
        };
    }

    /// The same for a member function, with any leading arguments: `Bind(&Page::OnTab, 2)`.
    template <class Owner, class Method, class... Bound>
        requires std::is_function_v<Method>
    auto Bind(Method Owner::* method, Bound... bound) {
        return Bind([self = static_cast<Owner*>(this), method, bound...]<class... Args>(
                        Args&&... args) -> std::invoke_result_t<Method Owner::*, Owner*, const Bound&..., Args...> {
            return (self->*method)(bound..., static_cast<Args&&>(args)...);
        });
    }

protected:
    /// Makes every reference to this object false before its memory goes.
    void Expire();

private:
    Life _life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType, bool wasSet);

/// A weak reference: false once its target is destroyed, and throwing when dereferenced then.
/// `T` may be only declared where the reference is stored, and may be an interface of a tracked class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked>
    Ref(U* target) : _target(target), _life(target ? target->life() : Life()) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.get()), _life(other.life()) {}

    /// `target` as a `T`; empty when it is something else.
    static Ref Cast(Tracked* target) {
        Ref result;
        if ((result._target = dynamic_cast<T*>(target))) {
            result._life = target->life();
        }
        return result;
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>::Cast(_life.target());
    }

    /// Null when empty or destroyed. Do not keep the pointer past the current call.
    T* get() const { return _life.alive() ? _target : nullptr; }
    Life life() const { return _life; }
    explicit operator bool() const { return _life.alive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_life.alive()) {
            ThrowEmptyRef(typeid(T*), _target != nullptr);
        }
        return _target;
    }

    /// A destroyed target equals none.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life.target() == other.life().target();
    }
    bool operator==(const Tracked* other) const { return _life.target() == other; }

private:
    T* _target = nullptr;
    Life _life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace drevan
