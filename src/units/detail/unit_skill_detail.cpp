/*
 * Sizes a skill page to its scroll views by turning their anchors into preferred sizes in the
 * scaler's reference units.
 */
#include "units/detail/unit_skill_detail.h"

#include "engine/device/screen.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/size_hint.h"
#include "engine/ui/screen_scaler.h"

namespace drevan {

SCHEMA(UnitSkillDetail, OPTIONAL_FIELDS(_layoutElement));

void UnitSkillDetail::SizeInit(const Ref<ScreenScaler>& scaler, const UiRect& scrollRectX, const UiRect& scrollrectY) {
    if (!scaler || !_layoutElement) {
        return;
    }
    const float width = float(Screen::width());
    const float height = float(Screen::height());
    if (width <= 0 || height <= 0) {
        return;
    }
    const Vec2 reference = scaler->referenceSize();
    // The screen size cancels out, leaving the anchor span times the reference size. On a screen
    // 500 wide with anchors 0.1 and 0.9, 400 remains; a reference width of 1000 doubles it to 800.
    _layoutElement->preferredWidth =
        (width - width * scrollRectX.anchorMin().x - width * (1 - scrollRectX.anchorMax().x)) * (reference.x / width);
    _layoutElement->preferredHeight =
        (height - height * scrollrectY.anchorMin().y - height * (1 - scrollrectY.anchorMax().y)) *
        (reference.y / height);
    _layoutElement->Invalidate();
}

} // namespace drevan
