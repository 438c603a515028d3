#include "ui/pages/page_navigator.h"

#include "ui/pages/home_ui_base.h"

namespace drevan {

void PageNavigator::BackKeyCallback() {
    if (_nowUiBase) {
        _nowUiBase->BackKeyClose();
    }
}

} // namespace drevan
