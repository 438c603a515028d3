#pragma once

namespace drevan {

class Painter;

/// Draws every camera in order, then the overlays, as things stand now. The screen must have been cleared.
void DrawFrame(Painter& painter);

} // namespace drevan
