/*
 * Sets the button's state and tints picture and label to match, with the button's own disabled
 * colour when it is off.
 */
#include "ui/widgets/home_top_button.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(HomeTopButton, FIELDS(button), OPTIONAL_FIELDS(image, text));

void HomeTopButton::SetInteractable(bool isInteractable) {
    button->SetInteractable(isInteractable);
    // One without the other is left untinted.
    if (image && text) {
        const Color color = isInteractable ? kWhite : button->colors().disabled;
        image->SetColor(color);
        text->SetColor(color);
    }
}

} // namespace drevan
