/*
 * Registers the placement animations, each storing the shared `_base` and `_target` under names of
 * its own, and writes a position to a rectangle or to the object itself.
 */
#include "ui/animation/placement_animations.h"

namespace drevan {

SCHEMA(PositionAnimation, FIELD_AS(_base, "_basePos"), FIELD_AS(_target, "_targetPos"),
       OPTIONAL_FIELDS(_rectTransform));
SCHEMA(RotationAnimation, FIELD_AS(_base, "_baseRot"), FIELD_AS(_target, "_targetRot"));
SCHEMA(ScaleAnimation, FIELD_AS(_base, "_baseScale"), FIELD_AS(_target, "_targetScale"));
SCHEMA(ScaleXAnimation, FIELD_AS(_base, "_baseScaleX"), FIELD_AS(_target, "_targetScaleX"));
SCHEMA(ScaleYAnimation, FIELD_AS(_base, "_baseScaleY"), FIELD_AS(_target, "_targetScaleY"));
SCHEMA(SizeAnimation, FIELD_AS(_base, "_baseSize"), FIELD_AS(_target, "_targetSize"));
SCHEMA(SizeXAnimation, FIELD_AS(_base, "_baseSizeX"), FIELD_AS(_target, "_targetSizeX"));
SCHEMA(SizeYAnimation, FIELD_AS(_base, "_baseSizeY"), FIELD_AS(_target, "_targetSizeY"));

void PositionAnimation::Show(Vec2 position) {
    // A rectangle named in the data wins over the object's own.
    if (const Ref<UiRect> rect = _rectTransform ? _rectTransform : object().rect()) {
        rect->SetAnchoredPosition(position);
    } else {
        // Puts the depth at 0, whatever it was before.
        object().SetLocalPosition({position, 0});
    }
}

} // namespace drevan
