#include "battle/presentation/effects/lumo_helpers.h"

#include "battle/presentation/effects/battle_view.h"
#include "engine/device/screen.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

SCHEMA(LumoDelay, FIELDS(delayFrame));

void LumoDelay::OnFixedStep() {
    if (delayFrame-- <= 1) {
        Show(1);
        Destroy(this);
    }
}

void LumoDelay::Show(float share) {
    const Ref<LumoInstance> lumo = GetComponent<LumoInstance>();
    lumo->Opacity = share;
    lumo->PlaySpeed = share;
}

float LumoClampScreen::Clamp(const Rect& rect, MatchMode mode) {
    // A canvas that fits by its width measures 750 only to within rounding, which must not count as wider.
    if (rect.width > kReferenceCanvas.x + 0.01f) {
        return IsMatchMode(mode, Expand) ? rect.width / kReferenceCanvas.x : 1;
    }
    const float scale = kReferenceCanvas.y / (rect.width / Screen::size().x * Screen::size().y);
    return IsMatchMode(mode, Shrink) && scale < 1 ? scale : 1;
}

float LumoClampScreen::Clamp(const UiRect& rectTransform, MatchMode mode) {
    return Clamp(rectTransform.bounds(), mode);
}

} // namespace drevan
