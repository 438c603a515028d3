#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <vector>

namespace drevan {

class Camera;
class SceneObject;

enum class PointerButton { Primary, Right, Middle };

/// The record of one finger or mouse button, as listeners get it. Positions are screen pixels, y up.
struct PointerEvent {
    /// A finger's id; the hovering mouse and its other buttons have negative ones.
    int id = 0;
    PointerButton button = PointerButton::Primary;
    Vec2 position{0};
    /// The movement in this frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// In notches.
    Vec2 wheel{0};

    /// The topmost object under the pointer, now and at the press, and the cameras that see them (none for an overlay).
    Ref<SceneObject> hit;
    Ref<SceneObject> pressHit;
    Ref<Camera> camera;
    Ref<Camera> pressCamera;

    /// The object that was last entered, followed by its ancestors.
    std::vector<Ref<SceneObject>> hovered;
    /// Gets the pointer-up, wherever that happens.
    Ref<SceneObject> pressed;
    Ref<SceneObject> lastPressed;
    Ref<SceneObject> dragged;

    bool canClick = false;
    bool dragging = false;
    /// A drag-ready listener clears it to drag from the first pixel on.
    bool usesDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    bool primary() const { return button == PointerButton::Primary; }
};

/// Keyboard input for the selected object. A listener sets `used` to keep it from the events that follow.
struct KeyEvent {
    /// For a move: one of the four unit directions.
    Vec2 direction{0};
    bool used = false;
};

} // namespace drevan
