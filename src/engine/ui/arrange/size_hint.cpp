/*
 * Holds one child's wishes for the arrangement above it and reports its preferred lengths; the
 * setters invalidate after writing their field.
 */
#include "engine/ui/arrange/size_hint.h"

namespace drevan {

SCHEMA(SizeHint, FIELDS(preferredWidth, preferredHeight, grow), FIELD_AS(floating, "float"));

void SizeHint::SetPreferredWidth(float width) {
    preferredWidth = width;
    Invalidate();
}

void SizeHint::SetPreferredHeight(float height) {
    preferredHeight = height;
    Invalidate();
}

void SizeHint::SetFloating(bool isFloating) {
    floating = isFloating;
    InvalidateParent();
}

std::optional<float> SizeHint::Measure(Axis axis) const {
    const float length = axis == kAxisX ? preferredWidth : preferredHeight;
    // Zero counts as a length: 0 asks for no room, while the default -1 gives nullopt, which means
    // no preference.
    return length >= 0 ? std::optional(length) : std::nullopt;
}

void SizeHint::InvalidateParent() {
    Invalidate();
    if (const auto parent = object().parent()) {
        InvalidateArrangement(*parent);
    }
}

} // namespace drevan
