/*
 * Tints a button, writes its label, and narrows a hit area to a circle. Each component finds its
 * partner on its own object at the time of the call, so nothing has to be wired up for that
 * beforehand.
 */
#include "ui/widgets/buttons.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"

namespace drevan {

SCHEMA(ButtonEx, HANDLERS(SetButton));
SCHEMA(UiButton, OPTIONAL_FIELDS(_text));
SCHEMA(CircleButtonRadius, FIELDS(radius));
SCHEMA(CircleButton);

void ButtonEx::SetButton() {
    GetComponent<Button>()->SetColors({.normal = kWhite,
                                       .highlighted = kWhite,
                                       .pressed = {0.1f, 0.1f, 0.1f, 1},
                                       .disabled = kWhite,
                                       .multiplier = 1,
                                       .fadeDuration = 0.1f});
}

void UiButton::SetText(const std::string& text) {
    if (_text) {
        _text->SetText(text);
    }
}

bool CircleButton::IsRaycastLocationValid(Vec2 sp, Camera* eventCamera) {
    // With no radius beside it, the whole shape counts. The edge itself is outside: at radius 50 a
    // distance of 49.9 hits and 50 does not.
    const auto circle = GetComponent<CircleButtonRadius>();
    return !circle || glm::length(ScreenToLocal(object(), sp, eventCamera).value_or(Vec2(0))) < circle->radius;
}

} // namespace drevan
