/*
 * Writes a caller's text into one of the production's texts, after checking the index against the
 * list.
 */
#include "ui/widgets/anim_controllers.h"

#include "engine/scene/objects.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(TextAnimController, FIELDS(_targetText));
SCHEMA(WipeAnimController, HANDLERS(StartAnim));

void TextAnimController::SetText(const std::string& text, int index) {
    if (IsValidIndex(_targetText, index)) {
        _targetText[size_t(index)]->SetText(text);
    }
}

} // namespace drevan
