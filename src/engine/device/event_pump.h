#pragma once

namespace drevan {

/// Hands what the window system has reported to `Input`. Call it before each frame; with no window it does nothing.
void PumpEvents();
/// Whether anything waits to be handed on: what the window system reported, the window's loss, or a stop signal.
/// False with no window.
bool EventsWaiting();

} // namespace drevan
