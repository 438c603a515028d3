/*
 * Runs the home scene as page host: it registers the scene with the interfaces it serves, guards
 * page changes, and passes calls on to header, footer and invasion. `OnAwake` and `Cleanup` mirror
 * each other, so an interface added to one belongs in the other. `TransitTo` runs the asset check,
 * then the date check, and only then updates badge and info button and lets the base class change
 * the page. Footer, invasion scene and invasion header are tested before use, as they may be
 * absent.
 */
#include "home/home_scene.h"
#include "results/friends/friend_manager.h"
#include "results/presents/present_box_manager.h"

#include "gacha/hub/gasha_manager.h"
#include "gacha/shop/hub/shop_manager.h"
#include "home/menu/menu_page_manager.h"

#include "api/gateway.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "home/footer/home_footer_manager.h"
#include "home/hub/home_manager.h"
#include "invasion/dispatch/order_result_texture_utill.h"
#include "invasion/header/invasion_header.h"
#include "invasion/scene/invasion_scene.h"
#include "shell/header/user_info_manager.h"
#include "story/player/story_manager.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/modes/present_box.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_entries.h"
#include "units/detail/unit_detail.h"

namespace drevan {

SCHEMA(HomeScene, FIELDS(_homeScrollObj, _footerManager),
       OPTIONAL_FIELDS(_homeManager, _uiCameraFront, _uiCameraBack, _effectCameraBack, _orderResultUtill,
                       _invasionHeader));

namespace {

/// Whether a new day sends the player back to the title on this change of page, as the pages left and entered say.
bool ChecksDate(TransitMode left, TransitMode entered) {
    // Either page is enough to ask for the check; a page without an entry asks for none.
    const PageEntry* from = FindPage(left);
    const PageEntry* to = FindPage(entered);
    return (from && from->checksDateOnLeaving) || (to && to->checksDateOnEntering);
}

} // namespace

void HomeScene::OnAwake() {
    // The panels are made before the scene is registered, so that whoever reaches it through an
    // interface can already find them.
    MakeAreaPanels(HomeAreas(), _homeScrollObj);
    Super::OnAwake();
    PageNavigator::Register(this);
    UnitPages::Register(this);
    InvasionNavigator::Register(this);
    ShopPages::Register(this);
    StoryStage::Register(this);
    AchievementPages::Register(this);
}

void HomeScene::Cleanup() {
    // Withdrawn before the base class cleans up, so that the interfaces let go of the scene first.
    PageNavigator::Unregister(this);
    UnitPages::Unregister(this);
    InvasionNavigator::Unregister(this);
    ShopPages::Unregister(this);
    StoryStage::Unregister(this);
    AchievementPages::Unregister(this);
    Super::Cleanup();
}

Ref<ShopManager> HomeScene::GetShopInstance() const {
    return FindPanel<ShopManager>();
}

Ref<PresentBoxManager> HomeScene::PresentBox() const {
    return FindPanel<PresentBoxManager>();
}

bool HomeScene::TransitTo(TransitMode target) {
    // Mode 0 is where a scene stands before its first page.
    if (static_cast<int>(transitMode()) != 0 && QvApi::IsStable() &&
        UserInfoManager::CheckAssetbundleUpdatesRelease()) {
        return false;
    }
    // `transitMode()` is still the page being left, because the base class has not switched yet.
    // The login bonus check comes second, so its dialog can appear only on changes that ask for
    // it. Unlike the check above, this one also covers the first page.
    if (ChecksDate(transitMode(), target) && UserInfoManager::CheckTodaysLoginBonus()) {
        return false;
    }
    // Both refusals are behind, so a refused change leaves badge and info button untouched.
    UpdateMixAlertBadge();
    if (UserInfoManager::IsExist()) {
        UserInfoManager::Instance().GetUserInfo().SetInfoButton(target);
    }
    Super::TransitTo(target);
    return true;
}

void HomeScene::SetWindowText(const std::string& textTag) {
    if (!UserInfoManager::IsExist()) {
        return;
    }
    UserInfo& header = UserInfoManager::Instance().GetUserInfo();
    // An empty tag hides the text instead of being looked up.
    if (textTag.empty()) {
        header.DisableWindowText();
    } else {
        header.SetWindowText(GetLocalizedString(textTag));
    }
}

void HomeScene::DispHeaderFooter(bool enable) {
    UserInfoManager::SetActive(enable);
    if (_footerManager) {
        _footerManager->object().SetActive(enable);
    }
}

void HomeScene::SetFooterActive(bool active) {
    if (_footerManager) {
        _footerManager->object().SetActive(active);
    }
}

Ref<UiRect> HomeScene::GetInvasionRectTransform() const {
    // Without an invasion scene the reference is empty, so a caller has to test it.
    return invasionScene ? invasionScene->GetCanvasRectTransform() : Ref<UiRect>{};
}

void HomeScene::InvasionDialogClose() {
    if (invasionScene) {
        invasionScene->AllCloseDialog();
    }
}

void HomeScene::SetEnableInvasionHeader(bool enable) {
    if (_invasionHeader) {
        _invasionHeader->object().SetActive(enable);
    }
}

void HomeScene::ResetSortFliter() {
    SaveData::Get().ResetSortFilter();
}

} // namespace drevan
