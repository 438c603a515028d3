#include "home/home_ui_base.h"

#include "home/home_scene.h"

namespace drevan {

SCHEMA(HomeUIBase);

void HomeUIBase::Open() {
    Super::Open();
    if (!HomeScene::IsExist()) {
        return;
    }
    HomeScene& home = HomeScene::Instance();
    // One under a hidden parent is not what the back key should reach, yet its title still shows.
    if (object().activeInHierarchy()) {
        home.SetNowUiBase(this);
    }
    home.SetWindowText(titleTextTag());
}

void HomeUIBase::Close() {
    Super::Close();
    if (HomeScene::IsExist() && HomeScene::Instance().NowUiBase() == this) {
        HomeScene::Instance().SetNowUiBase({});
    }
}

} // namespace drevan
