/*
 * Resizes an object, on the axes chosen, to the length its content measures, and leaves it alone
 * where the content gives none.
 */
#include "engine/ui/arrange/fit_content.h"

#include "engine/scene/ui_rect.h"

namespace drevan {

SCHEMA(FitContent, FIELDS(fitWidth, fitHeight), OPTIONAL_FIELDS(maxHeight));

void FitContent::SizeSelf(Axis axis) {
    const Ref<UiRect> rect = object().rect();
    if (!rect || !Fits(axis)) {
        return;
    }
    if (const auto length = MeasureContent(object(), axis)) {
        Vec2 size = rect->size();
        size[axis] = Limit(axis, *length);
        rect->SetSize(size);
    }
}

} // namespace drevan
