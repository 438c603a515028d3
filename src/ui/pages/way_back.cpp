/*
 * Keeps where a page's back key leads, together with the footer slot that was lit at that moment.
 * With a navigator the way back travels through its screen stack and is stored by OnEnter; without
 * one it is written to the field directly.
 */
#include "ui/pages/way_back.h"

#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

TransitMode WayBack::OpenWayBack(FunctionRef<TransitMode(TransitMode kept)> choose) {
    if (!PageNavigator::IsExist()) {
        _wayBack = LitNow(choose(_wayBack.page));
        return _wayBack.page;
    }
    ScreenStack& screens = PageNavigator::Instance().Screens();
    const bool onStack = screens.Contains(*this);
    // A page that returns from a detour keeps its way back, and `choose` is not called. Otherwise
    // `choose` is given the kept page only if the screen was on the stack, which is why `onStack`
    // is read before TakeDetour and Start work on it.
    const WayBackTo back = screens.TakeDetour(*this) ? _wayBack : LitNow(choose(onStack ? _wayBack.page : _none));
    screens.Start(*this, back);
    return back.page;
}

void WayBack::StandOver(TransitMode back) {
    if (!PageNavigator::IsExist()) {
        _wayBack = LitNow(back);
        return;
    }
    PageNavigator::Instance().Screens().StandOver(*this, LitNow(back));
}

void WayBack::LeaveForDetour() {
    if (!PageNavigator::IsExist()) {
        return;
    }
    if (ScreenStack& screens = PageNavigator::Instance().Screens(); screens.Contains(*this)) {
        screens.LeaveForDetour(*this);
    }
}

void WayBack::RelightOpener() const {
    if (PageFooter::IsExist()) {
        PageFooter::Instance().SetScrollPos(_wayBack.litSlot);
    }
}

WayBackTo WayBack::LitNow(TransitMode page) {
    return {page, PageFooter::IsExist() ? PageFooter::Instance().selectedSlot() : -1};
}

} // namespace drevan
