#include "ui/pages/home_ui_base.h"

#include "ui/pages/page_navigator.h"

namespace drevan {

SCHEMA(HomeUIBase);

void HomeUIBase::Open() {
    Super::Open();
    if (!PageNavigator::IsExist()) {
        return;
    }
    PageNavigator& home = PageNavigator::Instance();
    // One under a hidden parent is not what the back key should reach, yet its title still shows.
    if (object().activeInHierarchy()) {
        home.SetNowUiBase(this);
    }
    home.SetWindowText(titleTextTag());
}

void HomeUIBase::Close() {
    Super::Close();
    if (PageNavigator::IsExist() && PageNavigator::Instance().NowUiBase() == this) {
        PageNavigator::Instance().SetNowUiBase({});
    }
}

} // namespace drevan
