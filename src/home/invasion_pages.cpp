#include "home/invasion_pages.h"

#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_user_info.h"

namespace drevan::InvasionPages {

void OnOpen() {
    if (HomeFooterManager::IsExist()) {
        HomeFooterManager::Instance().ChangeBackButtonActive(true);
        HomeFooterManager::Instance().SetScrollPos(0);
    }
    if (Bg2DManager::IsExist()) {
        Bg2DManager::Instance().SetBgFromCache(Bg2DManager::Bg::InvasionBg, Bg2DManager::Layer::Bg_1);
    }
    if (HomeScene::IsExist()) {
        HomeScene::Instance().SetEnableInvasionHeader(true);
    }
}

void OnClose() {
    if (HubExists()) {
        UserInfoHub().EnableUserInfo(true);
    }
    if (HomeScene::IsExist()) {
        HomeScene::Instance().SetEnableInvasionHeader(false);
    }
}

} // namespace drevan::InvasionPages
