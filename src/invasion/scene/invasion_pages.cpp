/*
 * Gives the invasion's content pages one shared way to open, close and go back. OnOpen and OnClose
 * switch the invasion header on and off, and each tests that a shared object exists before
 * touching it. BackMode works out the back target from the page shown before, and GoBack later
 * acts on a target of that kind.
 */
#include "invasion/scene/invasion_pages.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_user_info.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"

namespace drevan::InvasionPages {

void OnOpen() {
    if (PageFooter::IsExist()) {
        PageFooter::Instance().ChangeBackButtonActive(true);
        PageFooter::Instance().SetScrollPos(TopSceneMode::HomeTop);
    }
    if (Bg2DManager::IsExist()) {
        Bg2DManager::Instance().SetBgFromCache(Bg2DManager::Bg::InvasionBg, Bg2DManager::Layer::Bg_1);
    }
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(true);
    }
}

void OnClose() {
    if (HubExists()) {
        UserInfoHub().EnableUserInfo(true);
    }
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(false);
    }
}

TransitMode BackMode(TransitMode previous, TransitMode contentList, TransitMode kept) {
    if (previous == transit::Home_InvasionTop || previous == contentList) {
        return previous;
    }
    // The home's initial mode is tested by itself, so it leads to the invasion top whatever the
    // party test says of it.
    if (previous == InvasionInfo::GetHomeInitTransiMode() ||
        !InvasionInfo::IsInvasionContentsPartyTransitMode(previous)) {
        return transit::Home_InvasionTop;
    }
    // Returning from a party page must not make that page the back target, so the earlier one is
    // kept.
    return kept;
}

void GoBack(TransitMode back) {
    Sound().PlaySeCancel();
    if (back == transit::Home_InvasionTop) {
        // Unlike in OnOpen, the navigator is used untested, so it must be registered by now.
        InvasionNavigator::Instance().TransitToInvasion(true);
    } else {
        PageNavigator::Instance().TransitTo(back);
    }
}

} // namespace drevan::InvasionPages
