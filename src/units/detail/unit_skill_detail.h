#pragma once

#include "ui/lists/scroll_manager_item.h"

namespace drevan {

class ScreenScaler;
class SizeHint;
class UiRect;

/// A page of a skill list that is as large as its scroll view, in the canvas's reference units.
class UnitSkillDetail : public ScrollManagerItem {
public:
    /// Takes its width from `scrollRectX` and its height from `scrollrectY`; nothing without a scaler or a size hint.
    void SizeInit(const Ref<ScreenScaler>& scaler, const UiRect& scrollRectX, const UiRect& scrollrectY);

private:
    COMPONENT(UnitSkillDetail, ScrollManagerItem);
    Ref<SizeHint> _layoutElement;
};

} // namespace drevan
