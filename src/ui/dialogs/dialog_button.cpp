/*
 * Paints a check button: a named sprite for its background and one of two colours for its mark.
 * The painting methods are const, as they change the widgets referred to and not the record.
 */
#include "ui/dialogs/dialog_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/common_sprite_link.h"

namespace drevan {

SCHEMA(DialogButton, FIELDS(obj, buttonText), OPTIONAL_FIELDS(bg));
SCHEMA(DialogCheckButton, FIELDS(checkBoxMark), OPTIONAL_FIELDS(checkBox));

void DialogCheckButton::SelectBg() const {
    CommonSpriteLink::Load(std::string(NAME_IMAGE_BUTTON_SELECT), bg);
}

void DialogCheckButton::UnSelectBg() const {
    CommonSpriteLink::Load(std::string(NAME_IMAGE_BUTTON_UNSELECT), bg);
}

void DialogCheckButton::ToggleOn() const {
    checkBoxMark->SetColor(COLOR_TOGGLE_ON);
}

void DialogCheckButton::ToggleOff() const {
    checkBoxMark->SetColor(COLOR_TOGGLE_OFF);
}

void DialogCheckButton::ResetToggle() const {
    checkBoxMark->SetColor(toggle ? COLOR_TOGGLE_ON : COLOR_TOGGLE_OFF);
}

void DialogCheckButton::ResetToggle(bool on) {
    // Stored first, because the overload without an argument paints from `toggle`: from false,
    // `OnToggle` passes true and the mark takes `COLOR_TOGGLE_ON`.
    toggle = on;
    ResetToggle();
}

} // namespace drevan
