/*
 * Drains SDL's event queue once a frame and turns what it finds into `InputEvent`s for `Input`,
 * which queues them and applies them later. Before polling, it brings SDL's text input in line
 * with the area that `Input` holds. Positions leave here in screen pixels, converted by the
 * current window, so `PumpEvents` checks for a window before anything else runs. A lost window and
 * a stop signal become the same Quit event as a closed window. Size changes, redraws and raise
 * requests go straight to the window.
 */
#include "engine/device/event_pump.h"

#include "engine/core/service.h"
#include "engine/device/input.h"
#include "engine/device/process_signals.h"
#include "engine/render/window.h"

#include <SDL.h>
#include <algorithm>
#include <vector>

namespace drevan {

namespace {

constexpr int kMouseFinger = 0;

// `withControl` limits only the press; a release passes with or without the modifier.
struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool withControl = false;
};

// Searched by SDL code, so several codes may share one `Key`. The V of a paste is missing because
// `TranslateKey` turns it into text before it looks here.
constexpr KeyBinding kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},        {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},   {SDLK_x, Key::Cut, true},
};

void Push(InputEvent::Kind kind) {
    Input::Push({kind});
}

Vec2 ToScreen(Vec2 windowPoint) {
    return Window::Current()->WindowToScreen(windowPoint);
}

class EventPump final : public Service {
public:
    // Text entry is settled first, so that the events polled next are read with text input already
    // on or off as the game wants it.
    void Pump() {
        SyncTextEntry();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Translate(event);
        }
        // The window's loss and a stop signal end the game as the window's close does.
        if ((Window::Current()->lost() || ProcessSignals::stopAsked()) && !_endReported) {
            // The conditions are looked at on every frame; this flag keeps one that stays true
            // from pushing Quit again and again.
            _endReported = true;
            Push(InputEvent::Kind::Quit);
        }
        if (ProcessSignals::TakeRaiseRequest()) {
            Window::Current()->Raise();
        }
    }

private:
    void SyncTextEntry() {
        const std::optional<Rect> area = Input::textEntryArea();
        if (area && area != _textEntryArea) {
            // Screen points have y up, while SDL wants the top left corner with y down, hence the
            // corner (x, max y) first and (max x, y) second. If a window 600 high maps one to one,
            // an area from y 100 to 140 gets top 460 and height 40.
            const Vec2 topLeft = Window::Current()->ScreenToWindow({area->x, area->max().y});
            const Vec2 size = Window::Current()->ScreenToWindow({area->max().x, area->y}) - topLeft;
            SDL_Rect rect{int(topLeft.x), int(topLeft.y), int(size.x), int(size.y)};
            SDL_SetTextInputRect(&rect);
        }
        // Stored even when empty, so that entry begun again over the same area sets the rectangle
        // anew.
        _textEntryArea = area;
        // SDL starts with text input on, which would let an input method swallow the game's keys.
        if (area.has_value() != bool(SDL_IsTextInputActive())) {
            area ? SDL_StartTextInput() : SDL_StopTextInput();
        }
    }

    void Translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEMOTION: return TranslateMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateButton(event.button);
        case SDL_MOUSEWHEEL: return Input::Push(InputEvent::Wheel({event.wheel.preciseX, event.wheel.preciseY}));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return Input::Push(InputEvent::Text(event.text.text));
        case SDL_TEXTEDITING: return Input::Push(InputEvent::Composition(event.edit.text));
        case SDL_TEXTEDITING_EXT:
            // SDL leaves this text to the receiver. The event holds its own string, so the buffer
            // is freed only after the push.
            Input::Push(InputEvent::Composition(event.editExt.text));
            return SDL_free(event.editExt.text);
        case SDL_WINDOWEVENT: return TranslateWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return Push(InputEvent::Kind::Pause);
        case SDL_APP_DIDENTERFOREGROUND: return Push(InputEvent::Kind::Resume);
        case SDL_QUIT: return Push(InputEvent::Kind::Quit);
        default: return;
        }
    }

    void TranslateMotion(const SDL_MouseMotionEvent& motion) {
        // SDL also reports touches as mouse events under this id. `TranslateFinger` handles the
        // touch itself, so letting these through would count it twice.
        if (motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        const Vec2 position = ToScreen(Vec2(motion.x, motion.y));
        Input::Push(InputEvent::MouseMove(position));
        // A move with the left button down is a drag as well: the hover position goes first, then
        // the finger's move.
        if (motion.state & SDL_BUTTON_LMASK) {
            Input::Push(InputEvent::FingerMove(kMouseFinger, position));
        }
    }

    void TranslateButton(const SDL_MouseButtonEvent& button) {
        if (button.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        const bool down = button.state == SDL_PRESSED;
        const Vec2 position = ToScreen(Vec2(button.x, button.y));
        if (button.button == SDL_BUTTON_LEFT) {
            Input::Push((down ? InputEvent::FingerDown : InputEvent::FingerUp)(kMouseFinger, position));
        } else if (button.button == SDL_BUTTON_RIGHT || button.button == SDL_BUTTON_MIDDLE) {
            const Key key = button.button == SDL_BUTTON_RIGHT ? Key::MouseRight : Key::MouseMiddle;
            Input::Push((down ? InputEvent::KeyDown : InputEvent::KeyUp)(key));
        }
    }

    void TranslateFinger(const SDL_TouchFingerEvent& touch) {
        SDL_Window* window = SDL_GetWindowFromID(touch.windowID);
        // A touch pad already moves the mouse.
        if (!window || SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
            return;
        }
        // SDL gives touches as fractions of the window, so they are scaled to window points first:
        // 0.5 in a window 800 wide is 400.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const Vec2 position = ToScreen(Vec2(touch.x, touch.y) * Vec2(width, height));
        const auto make = touch.type == SDL_FINGERDOWN ? InputEvent::FingerDown
                          : touch.type == SDL_FINGERUP ? InputEvent::FingerUp
                                                       : InputEvent::FingerMove;
        const size_t slot = SlotOf(touch.fingerId);
        Input::Push(make(int(slot), position));
        // The number is freed at once, so a new contact may take it while the release is still
        // queued. `Input` then holds the new FingerDown back until the lifted finger has left its
        // list.
        if (touch.type == SDL_FINGERUP) {
            _touches[slot].reset();
        }
    }

    /// The system's finger ids are arbitrary; ours are the lowest free numbers.
    size_t SlotOf(SDL_FingerID id) {
        // A known id keeps its place; otherwise the first empty entry is taken, and the list grows
        // only when none is free. With two fingers on 0 and 1, lifting the first gives the next
        // contact 0, while the other stays 1.
        auto slot = std::ranges::find(_touches, std::optional(id));
        if (slot == _touches.end()) {
            slot = std::ranges::find(_touches, std::optional<SDL_FingerID>());
        }
        if (slot == _touches.end()) {
            // Growing the vector invalidates its iterators, so the one for the new entry must be
            // taken from `emplace`.
            slot = _touches.emplace(slot);
        }
        *slot = id;
        return size_t(slot - _touches.begin());
    }

    void TranslateKey(const SDL_KeyboardEvent& key) {
        const bool down = key.state == SDL_PRESSED;
        const bool control = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        // A paste arrives as plain text, with no key event. Its V release finds no binding below
        // and is dropped. SDL's copy of the clipboard must be freed by the caller.
        if (down && control && key.keysym.sym == SDLK_v) {
            char* text = SDL_GetClipboardText();
            Input::Push(InputEvent::Text(text));
            return SDL_free(text);
        }
        const auto* binding = std::ranges::find(kKeys, key.keysym.sym, &KeyBinding::code);
        // C alone is no Copy, so its press is dropped. Its release always passes: if Control is
        // let go before C, Copy would otherwise stay held. A release whose press was dropped does
        // no harm, as `Input` reports releases only for held keys.
        if (binding != std::end(kKeys) && (!down || control || !binding->withControl)) {
            Input::Push((down ? InputEvent::KeyDown : InputEvent::KeyUp)(binding->key));
        }
    }

    void TranslateWindow(const SDL_WindowEvent& window) {
        switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Window::Current()->RefreshSize();
        // What was covered or hidden may have to be drawn again: a still screen draws nothing new by itself.
        case SDL_WINDOWEVENT_EXPOSED: return Window::Current()->Redraw();
        case SDL_WINDOWEVENT_LEAVE: return Push(InputEvent::Kind::MouseLeave);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Push(InputEvent::Kind::FocusGained);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Push(InputEvent::Kind::FocusLost);
        case SDL_WINDOWEVENT_MINIMIZED: return Push(InputEvent::Kind::Pause);
        // A minimized window can come back either restored or maximized, so both end the pause.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Push(InputEvent::Kind::Resume);
        default: return;
        }
    }

    // The index is the finger number given to `Input`; an empty entry is a free number.
    std::vector<std::optional<SDL_FingerID>> _touches;
    std::optional<Rect> _textEntryArea;
    bool _endReported = false;
};

} // namespace

void PumpEvents() {
    if (Window::Current()) {
        GetService<EventPump>().Pump();
    }
}

bool EventsWaiting() {
    Window* window = Window::Current();
    if (!window) {
        return false;
    }
    // Collects the system's events into SDL's queue; the check below only looks at that queue and
    // leaves the events for `PumpEvents`.
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || window->lost() || ProcessSignals::stopAsked();
}

} // namespace drevan
