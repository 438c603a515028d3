/*
 * Turns a count or a flag into a label, then lets Show store the number and switch the badge on or
 * off.
 */
#include "ui/widgets/badge.h"

#include "engine/ui/text.h"

namespace drevan {

SCHEMA(Badge, OPTIONAL_FIELDS(_text));

void Badge::SetData(int index) {
    // For 0 or less the old label can stay, as Show hides it.
    if (_text && index > 0) {
        _text->SetText(index > 99 ? "99+" : std::to_string(index));
    }
    Show(index);
}

void Badge::SetData(bool active) {
    if (_text) {
        _text->SetText(active ? "!" : "");
    }
    Show(active ? 1 : 0);
}

void Badge::Show(int index) {
    if (_text) {
        _index = index;
        _text->object().SetActive(index > 0);
        object().SetActive(index > 0);
    }
}

} // namespace drevan
