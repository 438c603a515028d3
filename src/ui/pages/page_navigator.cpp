/*
 * Ties the screen stack to the page host: back keys try it first, and it hears only of transits
 * the host accepted.
 */
#include "ui/pages/page_navigator.h"

#include "ui/pages/home_ui_base.h"

namespace drevan {

void PageNavigator::BackKeyCallback() {
    if (_screens.BackKey()) {
        return;
    }
    if (_nowUiBase) {
        _nowUiBase->BackKeyClose();
    }
}

bool PageNavigator::TransitTo(TransitMode transitMode) {
    if (!PageHost::TransitTo(transitMode)) {
        return false;
    }
    _screens.OnHostTransit(transitMode);
    return true;
}

} // namespace drevan
