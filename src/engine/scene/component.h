#pragma once

#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/core/schema.h"
#include "engine/scene/scene_object.h"

/// In the private part of a component, with a `SCHEMA` in its source file. `Super` then names the base class.
/// A class template in between (`SingleComponent<T>`) needs neither, but can have no schema fields of its own.
#define COMPONENT(Name, ...)                                                                                           \
    RECORD(Name, __VA_ARGS__);                                                                                         \
    const ::drevan::Schema& schema() const override {                                                                  \
        return StaticSchema();                                                                                         \
    }                                                                                                                  \
    void* schemaData() override {                                                                                      \
        return this;                                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    using Super = __VA_ARGS__

namespace drevan {

/// Behaviour attached to a scene object. An exception in a hook ends that hook only.
class Component : public SchemaObject {
public:
    RECORD(Component);
    const Schema& schema() const override { return StaticSchema(); }
    void* schemaData() override { return this; }

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not available in the constructor: use `OnCreate`.
    SceneObject& object() const { return *_object; }

    /// A disabled component gets no start or per-frame hook; its routines go on.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool activeAndEnabled() const { return _running; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// Runs the routine to its first wait now, and on from there until it ends, is stopped, or this object is
    /// deactivated or destroyed. On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();
    /// Calls back after that many scaled seconds, as a routine of this component.
    RoutineHandle CallAfter(float seconds, Callback<void()> callback);

    // Hooks, called by the engine only.

    /// Once, when the component is added or copied; on an inactive object, at its first activation. The fields are
    /// bound, but other components of the same copy may not have been created yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// The start hook: once, before the first per-frame hook.
    virtual void OnBegin() {}
    virtual void OnFixedStep() {}
    /// The per-frame update.
    virtual void OnFrame() {}
    /// After every `OnFrame`, routine and animator.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. References to it and its tree still hold.
    virtual void OnDestroy() {}
    /// The application went to the background, or came back.
    virtual void OnPause(bool paused) {}
    /// Fields were written through the schema (a layout, a copy, an animator). It may come before `OnCreate`, and
    /// on a template: refresh what is derived from the fields, and nothing else.
    virtual void OnDataChanged() {}
    virtual void OnRectResized() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, shown or hidden.
    virtual void OnChildrenChanged() {}
    virtual void OnChildResized() {}
    /// Lower numbers get their per-frame hooks first; equal ones go in the order they were enabled.
    virtual int hookOrder() const { return 0; }

    enum FrameHook : unsigned { kFixedStepHook = 1, kFrameHook = 2, kLateFrameHook = 4 };

private:
    friend class SceneObject;
    friend class World;

    /// Runs whichever of the create, enable and disable hooks the present state calls for.
    void RefreshState();
    void RunHook(void (Component::*hook)());

    SceneObject* _object = nullptr;
    /// Made by the first routine started: most components start none.
    std::unique_ptr<std::vector<RoutineHandle>> _routines;
    unsigned _listedHooks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _creating = false;
    bool _running = false;
    bool _begun = false;
    bool _doomed = false;
    bool _dying = false;
};

/// Starts a routine that belongs to no object, and so runs until it ends or is stopped.
RoutineHandle StartFreeRoutine(Routine routine);

namespace detail {

template <class T>
void OutlineComponent(Schema::Outline& outline) {
    if constexpr (std::is_default_constructible_v<T>) {
        outline.newComponent = []() -> Component* { return new T(); };
    }
    // A hook that is still Component's own (an override has another type, or is not accessible) need not be called.
    using Inherited = void (Component::*)();
    constexpr bool noFixedStep = requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; };
    constexpr bool noFrame = requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    constexpr bool noLateFrame = requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
    outline.frameHooks = (noFixedStep ? 0u : Component::kFixedStepHook) | (noFrame ? 0u : Component::kFrameHook) |
                         (noLateFrame ? 0u : Component::kLateFrameHook);
}

} // namespace detail

} // namespace drevan
