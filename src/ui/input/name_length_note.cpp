/*
 * Follows the field's change event and rewrites the note's text and colour each time.
 */
#include "ui/input/name_length_note.h"

#include "data/text/localize.h"
#include "engine/core/utf8.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "ui/widgets/theme_color.h"

namespace drevan {

SCHEMA(NameLengthNote, FIELDS(_field, _text));

void NameLengthNote::OnBegin() {
    _field->onValueChanged.Add(Bind(&NameLengthNote::Show));
    // The event tells only of later changes, so the text already there is shown here.
    Show(_field->text());
}

void NameLengthNote::Show(const std::string& name) {
    const int length = Utf16Length(name);
    // A limit of 0 never counts as full; with a limit of 10, the tenth unit does.
    const bool full = _field->limit > 0 && length >= _field->limit;
    _text->SetText(full ? Localize("NAME_LENGTH_FULL", length, _field->limit)
                        : Localize("NAME_LENGTH", length, _field->limit));
    _text->SetColor(ThemeColor(full ? "accent" : "dim"));
}

} // namespace drevan
