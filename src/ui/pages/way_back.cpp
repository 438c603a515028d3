#include "ui/pages/way_back.h"

#include "ui/pages/page_navigator.h"

namespace drevan {

TransitMode WayBack::OpenWayBack(FunctionRef<TransitMode(TransitMode kept)> choose) {
    if (!PageNavigator::IsExist()) {
        _wayBack = choose(_wayBack);
        return _wayBack;
    }
    ScreenStack& screens = PageNavigator::Instance().Screens();
    const bool onStack = screens.Contains(*this);
    const TransitMode back = screens.TakeDetour(*this) ? _wayBack : choose(onStack ? _wayBack : _none);
    screens.Start(*this, back);
    return back;
}

void WayBack::StandOver(TransitMode back) {
    if (!PageNavigator::IsExist()) {
        _wayBack = back;
        return;
    }
    PageNavigator::Instance().Screens().StandOver(*this, back);
}

void WayBack::LeaveForDetour() {
    if (!PageNavigator::IsExist()) {
        return;
    }
    if (ScreenStack& screens = PageNavigator::Instance().Screens(); screens.Contains(*this)) {
        screens.LeaveForDetour(*this);
    }
}

} // namespace drevan
