/*
 * Splits a text after its first code point rather than its first byte, so a multi-byte letter
 * stays whole; empty text clears both labels.
 */
#include "ui/widgets/text_initial_upper.h"

#include "engine/core/utf8.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(TextInitialUpper, FIELDS(firstText, secondText));

void TextInitialUpper::SetText(const std::string& text) {
    size_t cut = 0;
    if (!text.empty()) {
        NextCodePoint(text, cut);
    }
    firstText->SetText(text.substr(0, cut));
    secondText->SetText(text.substr(cut));
}

} // namespace drevan
