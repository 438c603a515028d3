#pragma once

#include "ui/pages/page_navigator.h"
#include "ui/pages/screen_stack.h"

namespace drevan {

/// The page host's change to the page of `screen`, from its enter or resume. When the host refuses it, the page stays
/// as it was and the screen leaves the stack again: false then.
inline bool TransitForScreen(const Screen& screen, TransitMode mode) {
    PageNavigator& home = PageNavigator::Instance();
    if (home.TransitTo(mode)) {
        return true;
    }
    home.Screens().Drop(screen);
    return false;
}

/// Enters `screen`, a place of the invasion that the player reaches from anywhere (a list, the information, the boost
/// shop, the rankings), from the screen on top (`from`, null from outside the stack). A place stands alone on the
/// stack: it begins a flow of its own, and the steps of the one before it are spent. One on the stack already is
/// shown again: entered anew when it is on top, else with the screens over it gone. False when a screen refused to
/// leave, or there is no navigator.
template <class S>
bool EnterAlone(S& screen, const typename S::ScreenData& data, Slide slide, const Screen* from) {
    if (!PageNavigator::IsExist()) {
        return false;
    }
    ScreenStack& screens = PageNavigator::Instance().Screens();
    Screen* const top = screens.top();
    if (from && from != top) {
        throw ScreenFault("moved on while not on top", from->ScreenName(), top ? top->ScreenName() : "");
    }
    if (top == &screen) {
        return screens.Replace(screen, screen, data, slide);
    }
    if (screens.Contains(screen)) {
        return screens.PopTo(*top, screen, slide);
    }
    screens.Start(screen, data, slide);
    return true;
}

} // namespace drevan
