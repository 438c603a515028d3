/*
 * Holds what the invasion's pages share when they open, close and go back. BackMode works out the
 * target for the back button from the mode the player came from, and GoBack carries the move out.
 */
#include "home/invasion_pages.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "invasion/model/invasion_info.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_user_info.h"
#include "ui/pages/modes/invasion.h"

namespace drevan::InvasionPages {

// Each manager is tested on its own, so a missing one doesn't keep the others from being set up.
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

// The top and the content list are accepted first, so the later tests can't redirect them. Coming
// from the home's initial mode or from outside the content's party modes leads to the top. Coming
// from a party mode returns the kept target, so the party page doesn't become the place to go back
// to.
TransitMode BackMode(TransitMode previous, TransitMode contentList, TransitMode kept) {
    if (previous == transit::Home_InvasionTop || previous == contentList) {
        return previous;
    }
    if (previous == InvasionInfo::GetHomeInitTransiMode() ||
        !InvasionInfo::IsInvasionContentsPartyTransitMode(previous)) {
        return transit::Home_InvasionTop;
    }
    return kept;
}

void GoBack(TransitMode back) {
    Sound().PlaySeCancel();
    HomeScene& home = HomeScene::Instance();
    // The top has its own transition call; other modes go through the general one.
    if (back == transit::Home_InvasionTop) {
        home.TransitToInvasion(true);
    } else {
        home.TransitTo(back);
    }
}

} // namespace drevan::InvasionPages
