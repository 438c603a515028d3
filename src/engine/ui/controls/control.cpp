/*
 * Turns pointer, key and selection events into a control's state, and that state into colours on
 * its subtree. The listeners update the held flag, the pointer count and the key flag and then
 * call ShowState, which gets a target from StateTint and applies it at once or through the FadeTo
 * routine. The disabled colours go a separate way, through ShowDisabledLook. Clickable adds the
 * action, which a tap and the submit key both reach through Click.
 */
#include "engine/ui/controls/control.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/hit_test.h"
#include "engine/ui/graphic.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"

namespace drevan {

SCHEMA(ControlColors, FIELDS(normal, highlighted, pressed, disabled, multiplier, fadeDuration, disabledFace,
                             disabledBorder, disabledWords));
SCHEMA(Control, FIELDS(_interactable, _colors), HANDLERS(SetInteractable));

namespace {

// Overwrites the tint on the object and below it, stopping at controls that own theirs;
// display-only controls are tinted along with the rest.
void TintTree(SceneObject& object, Color tint) {
    if (const auto graphic = object.GetComponent<Graphic>()) {
        graphic->SetTint(tint);
    }
    for (const auto& child : object.childList()) {
        const auto control = child->GetComponent<Control>();
        if (!control || !control->ownsItsTint()) {
            TintTree(*child, tint);
        }
    }
}

/// Whether it draws a box of its own, as a badge, a tag or a picture does, that the words on it stand out against.
bool ShowsABox(SceneObject& object) {
    if (object.GetComponent<RawImage>()) {
        return true;
    }
    const auto image = object.GetComponent<Image>();
    return image && (image->sprite() || image->fillColor.value_or(image->color()).a > 0);
}

/// The texts and icons that carry a control's words: all that stand on its face, whatever their names, and its parts
/// named "label" and "icon" wherever they lie. Other words on a box of their own within it keep their colours, and so
/// do other controls'.
template <typename Visit>
void ForEachWord(SceneObject& object, const Visit& visit, bool onFace = true) {
    for (const auto& child : object.childList()) {
        const auto control = child->GetComponent<Control>();
        if (control && control->ownsItsTint()) {
            continue;
        }
        const auto graphic = child->GetComponent<Graphic>();
        const bool word = graphic && (graphic.As<Text>() || graphic.As<Icon>());
        if (word && (onFace || child->name() == "label" || child->name() == "icon")) {
            visit(*graphic);
        }
        // Once a box has been passed, onFace stays false for the whole branch below it, where just
        // the two names still count.
        ForEachWord(*child, visit, onFace && !ShowsABox(*child));
    }
}

} // namespace

void Control::SetInteractable(bool interactable) {
    if (_interactable != interactable) {
        _interactable = interactable;
        ShowState(false);
    }
}

void Control::SetLooksDisabled(bool looksDisabled) {
    if (_looksDisabled != looksDisabled) {
        _looksDisabled = looksDisabled;
        ShowState(false);
    }
}

bool Control::operable() const {
    return activeAndEnabled() && _interactable && EffectiveGroup(object()).interactable;
}

bool Control::takesKeys() const {
    return operable() && IsReachable(object());
}

void Control::SetColors(const ControlColors& colors) {
    _colors = colors;
    ShowState(false);
}

void Control::Select() {
    if (const auto system = EventSystem::Current()) {
        system->Select(object());
    }
}

void Control::OnPointerDown(PointerEvent& event) {
    if (event.primary() && operable()) {
        _held = true;
        ShowState(false);
        Select();
    }
}

void Control::OnPointerUp(PointerEvent& event) {
    if (event.primary()) {
        OnControlReleased();
    }
}

void Control::OnControlReleased() {
    _held = false;
    ShowState(true);
}

void Control::OnPointerEnter(PointerEvent&) {
    ++_pointersInside;
    ShowState(true);
}

void Control::OnPointerExit(PointerEvent&) {
    // The floor matters when an exit comes after OnDisable has zeroed the count: at -1, the next
    // enter would give 0 and show no highlight.
    _pointersInside = std::max(0, _pointersInside - 1);
    ShowState(true);
}

void Control::OnDeselect(KeyEvent&) {
    _reachedByKeys = false;
    ShowState(true);
}

void Control::OnNavigate(KeyEvent& event) {
    const Vec2 here = ScreenBounds(object()).center();
    Ref<Control> best;
    float bestScore = 0;
    for (const auto& other : Scenes::FindComponents<Control>()) {
        const Vec2 way = ScreenBounds(other->object()).center() - here;
        // Nearer and straighter is better; anything behind scores below zero.
        const float score = glm::dot(way, event.direction) / (glm::dot(way, way) + 1);
        // With the direction (1, 0), a control 100 straight ahead scores about 0.01; one 200
        // ahead, or 100 ahead and 100 to the side, about 0.005. The control itself scores 0, so it
        // is not picked.
        if (score > bestScore && FindListening<NavigationListener>(other->object()) == &other->object() &&
            other->takesKeys()) {
            best = other;
            bestScore = score;
        }
    }
    if (best) {
        event.used = true;
        // Set before ShowState, which reads it to choose the highlighted colour.
        best->_reachedByKeys = true;
        best->ShowState(true);
        best->Select();
    }
}

void Control::OnDisable() {
    _pointersInside = 0;
    _held = false;
    _reachedByKeys = false;
    ShowState(false);
}

void Control::OnDataChanged() {
    if (activeAndEnabled()) {
        ShowState(false);
    }
}

// New children may carry neither the tint nor the disabled colours, and the state itself has not
// changed, so both are applied again without comparing.
void Control::OnChildrenChanged() {
    if (_tint != kWhite) {
        TintTree(object(), _tint);
    }
    if (_disabledLookShown) {
        ShowDisabledLook(true);
    }
}

Color Control::StateTint() const {
    if (!enabled() || !ownsItsTint()) {
        return kWhite;
    }
    // The first match wins: disabled beats pressed, and a held control counts as pressed just
    // while a pointer is inside, so sliding off it drops the pressed look.
    const Color state = !_interactable || _looksDisabled        ? _colors.disabled
                        : _held && _pointersInside > 0          ? _colors.pressed
                        : _pointersInside > 0 || _reachedByKeys ? _colors.highlighted
                                                                : _colors.normal;
    // Alpha keeps a factor of 1, so the multiplier changes brightness and not opacity: 0.75 times
    // 2 gives 1.5, while the state's alpha stays.
    return state * Color{_colors.multiplier, _colors.multiplier, _colors.multiplier, 1};
}

void Control::ShowState(bool fade) {
    ShowDisabledLook(false);
    // A running fade is stopped first, or it would go on towards its old target. The tint holds
    // the last value applied, so a new fade starts from there without a jump.
    _fade.Stop();
    const Color target = StateTint();
    if (target == _tint) {
        return;
    }
    if (fade && activeAndEnabled() && _colors.fadeDuration > 0) {
        _fade = StartRoutine(FadeTo(target));
    } else {
        ApplyTint(target);
    }
}

void Control::ShowDisabledLook(bool always) {
    const bool shown = enabled() && (!_interactable || _looksDisabled) && ownsItsTint() &&
                       (_colors.disabledFace || _colors.disabledWords);
    if (shown == _disabledLookShown && !always) {
        return;
    }
    _disabledLookShown = shown;
    // A face that shows nothing, as an icon's or a tap area's, stays so.
    const auto face = object().GetComponent<Image>();
    if (face && !face->sprite() && face->fillColor.value_or(kWhite).a > 0) {
        face->SetStateColors(shown ? _colors.disabledFace : std::nullopt,
                             shown ? _colors.disabledBorder : std::nullopt);
    }
    ForEachWord(object(), [&](Graphic& word) { word.SetStateColors(shown ? _colors.disabledWords : std::nullopt); });
}

void Control::ApplyTint(Color tint) {
    _tint = tint;
    TintTree(object(), tint);
}

Routine Control::FadeTo(Color target) {
    const Color start = _tint;
    for (float time = 0; time < _colors.fadeDuration; time += Clock::unscaledDelta()) {
        ApplyTint(Lerp(start, target, time / _colors.fadeDuration));
        co_await NextFrame();
    }
    // The loop ends short of the target: at 0.05 seconds a frame, a 0.12 second fade applies
    // shares of 0, 0.42 and 0.83. This last step lands on it exactly, so that ShowState can
    // compare tints for equality.
    ApplyTint(target);
}

void Clickable::Click() {
    if (operable()) {
        OnClicked();
    }
}

void Clickable::OnPointerClick(PointerEvent& event) {
    if (event.primary()) {
        Click();
    }
}

void Clickable::OnSubmitKey(KeyEvent& event) {
    if (takesKeys()) {
        // Claimed just when the control takes keys; otherwise the event is left as it came.
        event.used = true;
        Click();
    }
}

} // namespace drevan
