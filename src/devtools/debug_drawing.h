#pragma once

#include "engine/core/math.h"

namespace drevan {

/// What developers' panels drawn in immediate mode draw with: a tint, a background colour and whether they take input.
struct DebugDrawingState {
    Color color = kWhite;
    Color backgroundColor = kWhite;
    bool enabled = true;

    static DebugDrawingState& Get();
};

namespace DebugPageUtility {

/// Tints what is drawn while it lives, and restores the tint before it.
class GUIColor {
public:
    GUIColor(float r, float g, float b, float a);
    ~GUIColor();
    GUIColor(const GUIColor&) = delete;
    GUIColor& operator=(const GUIColor&) = delete;

private:
    Color _saved;
};

/// The background colour while it lives.
class GUIBackgroundColor {
public:
    GUIBackgroundColor(float r, float g, float b, float a);
    ~GUIBackgroundColor();
    GUIBackgroundColor(const GUIBackgroundColor&) = delete;
    GUIBackgroundColor& operator=(const GUIBackgroundColor&) = delete;

private:
    Color _saved;
};

/// Turns input off while it lives, or leaves it as it was: never on where it was off.
class GUIEnabled {
public:
    explicit GUIEnabled(bool enabled);
    ~GUIEnabled();
    GUIEnabled(const GUIEnabled&) = delete;
    GUIEnabled& operator=(const GUIEnabled&) = delete;

private:
    bool _saved;
};

} // namespace DebugPageUtility

} // namespace drevan
