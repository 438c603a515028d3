/*
 * Drives a component's life from its enabled flag, its object's activity and whether it is dying.
 * `RefreshState` compares these with what has already run and fires the hooks still owed, through
 * `RunHook`, which reports an exception instead of passing it on. Routines are handed to the World
 * with this component as owner, and stop once the component is no longer present.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace drevan {

SCHEMA(Component);

namespace {

Routine CallLater(float seconds, Callback<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    // A constructor may call this, before there is an object.
    if (std::exchange(_enabled, enabled) != enabled && _object) {
        _object->MarkComponentsChanged();
        ++World::Get().structureVersion;
        RefreshState();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying || !_object->activeInHierarchy()) {
        Log::Debug("{} cannot start a routine: {} is inactive", schema().name(), _object->path());
        return {};
    }
    return World::Get().StartRoutine(std::move(routine), this);
}

void Component::StopRoutines() {
    // The list is moved out first, so a stop that leads back here finds it empty and cannot
    // disturb this loop.
    if (const std::unique_ptr<std::vector<RoutineHandle>> routines = std::move(_routines)) {
        for (const RoutineHandle& routine : *routines) {
            routine.Stop();
        }
    }
}

RoutineHandle Component::CallAfter(float seconds, Callback<void()> callback) {
    return StartRoutine(CallLater(seconds, std::move(callback)));
}

void Component::RefreshState() {
    // Asked again after `OnCreate`, which may itself have deactivated the object.
    const auto isPresent = [this] { return !_dying && _object->activeInHierarchy(); };
    if (!_created && isPresent()) {
        _created = _creating = true;
        RunHook(&Component::OnCreate);
        _creating = false;
    }
    if (!isPresent()) {
        StopRoutines();
    }
    // While `OnCreate` runs, a nested call ends here; the outer call settles the state afterwards.
    if (_creating || _running == (_enabled && isPresent())) {
        return;
    }
    // Flipped before the hook, so `SetEnabled(false)` inside `OnEnable` sees a running component
    // and runs `OnDisable` at once.
    _running = !_running;
    ++World::Get().structureVersion;
    if (_running) {
        World::Get().Enlist(*this);
    }
    RunHook(_running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        ReportCurrentException(fmt::format("a hook of {} on {}", TypeName(typeid(*this)), _object->path()));
    }
}

RoutineHandle StartFreeRoutine(Routine routine) {
    return World::Get().StartRoutine(std::move(routine), nullptr);
}

} // namespace drevan
