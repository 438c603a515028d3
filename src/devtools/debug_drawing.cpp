/*
 * One shared drawing state, with scope guards that save one of its values, overwrite it and put
 * the saved one back on destruction. Guards nest correctly as long as they end in reverse order,
 * as locals do.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/debug_drawing.h"

#include "engine/core/service.h"

namespace drevan {
namespace {

struct DrawingService : Service {
    DebugDrawingState state;
};

} // namespace

DebugDrawingState& DebugDrawingState::Get() {
    return GetService<DrawingService>().state;
}

namespace DebugPageUtility {

GUIColor::GUIColor(float r, float g, float b, float a) : _saved(DebugDrawingState::Get().color) {
    DebugDrawingState::Get().color = Color(r, g, b, a);
}

GUIColor::~GUIColor() {
    DebugDrawingState::Get().color = _saved;
}

GUIBackgroundColor::GUIBackgroundColor(float r, float g, float b, float a)
    : _saved(DebugDrawingState::Get().backgroundColor) {
    DebugDrawingState::Get().backgroundColor = Color(r, g, b, a);
}

GUIBackgroundColor::~GUIBackgroundColor() {
    DebugDrawingState::Get().backgroundColor = _saved;
}

GUIEnabled::GUIEnabled(bool enabled) : _saved(DebugDrawingState::Get().enabled) {
    // Inside a disabled scope, GUIEnabled(true) computes true && false, so input stays off.
    DebugDrawingState::Get().enabled = enabled && _saved;
}

GUIEnabled::~GUIEnabled() {
    DebugDrawingState::Get().enabled = _saved;
}

} // namespace DebugPageUtility

} // namespace drevan

#endif
