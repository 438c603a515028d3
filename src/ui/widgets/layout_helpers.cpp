/*
 * Layout aids: one cuts offsets and sizes down to whole units, one refits its scale every frame,
 * and one sets a texture to tile. UIFix treats the two axes separately, because a rectangle may be
 * centred on one and stretched on the other.
 */
#include "ui/widgets/layout_helpers.h"

#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/size_hint.h"
#include "engine/ui/raw_image.h"

#include <cmath>

namespace drevan {

SCHEMA(UIFix, FIELDS(_fixPosition, _fixScale), HANDLERS(Fix));
SCHEMA(Scaler);
SCHEMA(UIRepeat);
SCHEMA(CaretStick);

namespace {

bool IsCentred(const UiRect& rect, Axis axis) {
    return NearlyEqual(rect.anchorMin()[axis], 0.5f) && NearlyEqual(rect.anchorMax()[axis], 0.5f);
}

Vec2 Snapped(Vec2 pair, Axis axis) {
    // Cuts towards zero: 3.7 becomes 3 and -3.7 becomes -3.
    pair[axis] = std::trunc(pair[axis]);
    return pair;
}

void SnapEdge(UiRect& rect, Axis axis, bool lower) {
    lower ? rect.SetOffsetMin(Snapped(rect.offsetMin(), axis)) : rect.SetOffsetMax(Snapped(rect.offsetMax(), axis));
}

} // namespace

void UIFix::Fix() {
    if (_fixPosition) {
        FixPosition();
    }
    if (_fixScale) {
        FixScale();
    }
}

void UIFix::FixPosition() {
    UiRect& rect = *object().rect();
    for (const Axis axis : {kAxisX, kAxisY}) {
        IsCentred(rect, axis) ? rect.SetAnchoredPosition(Snapped(rect.anchoredPosition(), axis))
                              : SnapEdge(rect, axis, axis == kAxisX);
    }
}

void UIFix::FixScale() {
    UiRect& rect = *object().rect();
    for (const Axis axis : {kAxisX, kAxisY}) {
        IsCentred(rect, axis) ? rect.SetSizeDelta(Snapped(rect.sizeDelta(), axis))
                              : SnapEdge(rect, axis, axis == kAxisY);
    }
}

void Scaler::OnFrame() {
    const auto hint = GetComponent<SizeHint>();
    const Ref<UiRect> rect = object().rect();
    // Both widths must be above zero, or the scale would be zero, negative or a division by zero.
    if (hint && rect && rect->sizeDelta().x > 0 && hint->preferredWidth > 0) {
        // A width of 300 with a preferred width of 400 gives 0.75, for x and y alike.
        const float scale = rect->sizeDelta().x / hint->preferredWidth;
        object().SetLocalScale({scale, scale, object().localScale().z});
    }
}

void UIRepeat::OnCreate() {
    if (const auto image = GetComponent<RawImage>(); image && image->texture()) {
        // The mode belongs to the texture, not to this image, so it holds wherever that same
        // texture is drawn.
        image->texture()->wrap = TextureWrap::Repeat;
    }
}

} // namespace drevan
