#pragma once

#include "engine/core/ref.h"

namespace drevan {

/// The parts of a frame, in order. Components and routines run at the start of the phases that name them.
enum class FramePhase {
    Begin,      ///< input is latched for the frame
    FixedStep,  ///< 0..n times: components, then services (physics), then routines waiting for a step
    Deliver,    ///< finished jobs, transfers and loads
    Pointer,    ///< pointer events
    Update,     ///< components, then services, then routines
    Animate,    ///< animators
    LateUpdate, ///< components, then services
    Layout,
    Render,
    End, ///< routines waiting for the end of the frame, then services, then deferred destruction
};

/// State that exists once for each run of the engine: made on first use by `GetService<T>()`, and destroyed with
/// the engine, after every object, so that nothing leaks from one test into the next. Prefer it to a static.
class Service : public Tracked {
public:
    virtual void RunPhase(FramePhase phase) {}
};

namespace detail {

/// Makes the service and stores it in `slot`, which is emptied again when the service goes.
void CreateService(Service*& slot, Service* (*create)());

template <class T>
inline Service* serviceSlot = nullptr;

} // namespace detail

template <class T>
T& GetService() {
    if (!detail::serviceSlot<T>) {
        detail::CreateService(detail::serviceSlot<T>, []() -> Service* { return new T(); });
    }
    return *static_cast<T*>(detail::serviceSlot<T>);
}

/// Null when nobody has asked for the service yet.
template <class T>
T* FindService() {
    return static_cast<T*>(detail::serviceSlot<T>);
}

// For the frame loop.
void RunServices(FramePhase phase);
void DestroyServices();

} // namespace drevan
