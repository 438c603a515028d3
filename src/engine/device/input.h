#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace drevan {

enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    SelectAll,
    Copy,
    Cut,
    /// The left button is no key: it is finger 0.
    MouseRight,
    MouseMiddle,
    Count,
};

enum class FingerPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One contact with the screen, in screen pixels (y up). It is still listed in the frame in which it lifts.
struct Finger {
    int id = 0;
    FingerPhase phase = FingerPhase::Began;
    Vec2 position{0};
    /// The movement in this frame, and the unscaled seconds since the change before it.
    Vec2 delta{0};
    float deltaTime = 0;
    /// 2 for the second contact of a double tap, and so on.
    int tapCount = 1;
    /// On a touch pad rather than the screen.
    bool indirect = false;

    bool began() const { return phase == FingerPhase::Began; }
    bool lifted() const { return phase == FingerPhase::Ended || phase == FingerPhase::Cancelled; }
};

/// Something the player or the system did. The window's event pump and the tests both speak in these.
struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        MouseMove,
        MouseLeave,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Composition,
        FocusGained,
        FocusLost,
        Pause,
        Resume,
        Quit,
    };

    Kind kind;
    int finger = 0;
    /// A screen position; for the wheel, notches (y > 0 is away from the player, x > 0 to the right).
    Vec2 position{0};
    Key key = Key::Count;
    std::string text = {};
    bool indirect = false;

    static InputEvent FingerDown(int id, Vec2 position) { return {Kind::FingerDown, id, position}; }
    static InputEvent FingerMove(int id, Vec2 position) { return {Kind::FingerMove, id, position}; }
    static InputEvent FingerUp(int id, Vec2 position) { return {Kind::FingerUp, id, position}; }
    static InputEvent MouseMove(Vec2 position) { return {.kind = Kind::MouseMove, .position = position}; }
    static InputEvent Wheel(Vec2 notches) { return {.kind = Kind::Wheel, .position = notches}; }
    /// Sent again for each repeat of a held key.
    static InputEvent KeyDown(Key key) { return {.kind = Kind::KeyDown, .key = key}; }
    static InputEvent KeyUp(Key key) { return {.kind = Kind::KeyUp, .key = key}; }
    /// Typed, pasted or committed by an input method.
    static InputEvent Text(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }
    /// What an input method is still working on; empty when it is done.
    static InputEvent Composition(std::string text) { return {.kind = Kind::Composition, .text = std::move(text)}; }
};

/// The state of the input devices. It is latched at the start of a frame and stays the same throughout.
namespace Input {

/// Events apply in order. One that would hide another (a release right after its press) waits for the next frame.
void Push(InputEvent event);
void PushKeyStroke(Key key);
/// Whether every pushed event has been applied.
bool drained();

/// In the order they came down.
std::span<const Finger> fingers();
/// Of the first finger, whatever lies under it and whether or not pointer events are on.
bool primaryPressed();
bool primaryHeld();
bool primaryReleased();
/// The first finger's; with none, where a finger or the mouse was last.
Vec2 pointerPosition();

/// Whether a mouse hovers over the window.
bool mousePresent();
Vec2 wheel();

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
/// The back key, which is Escape outside text entry.
bool backPressed();

/// -1, 0 or 1 for "Horizontal" and "Vertical", the arrow keys.
float Axis(std::string_view name);
/// Whether a key of such an axis, "Submit" or "Cancel" went down in this frame.
bool ActionPressed(std::string_view name);

/// Asks the system for text. Its candidate window keeps clear of the area, which is in screen pixels.
void BeginTextEntry(const Rect& area);
void EndTextEntry();
std::optional<Rect> textEntryArea();
/// This frame's text, composition and key-down events in order, repeats included.
std::span<const InputEvent> typing();

bool focused();

/// Unscaled seconds since the player last touched, pointed, scrolled or typed; 0 while a finger is down.
float idleSeconds();
/// After this long untouched the player is away: decorations that would repeat for ever come to rest, and a still
/// screen draws nothing new, until the player is back.
inline constexpr float kAwaySeconds = 30;
inline bool away() {
    return idleSeconds() >= kAwaySeconds;
}

} // namespace Input

} // namespace drevan
