#pragma once

namespace drevan {

/// Hands what the window system has reported to `Input`. Call it before each frame; with no window it does nothing.
void PumpEvents();

} // namespace drevan
