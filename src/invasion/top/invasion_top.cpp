#include "invasion/top/invasion_top.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "home/banners/home_banner_infinite_scroll.h"
#include "home/footer/home_footer_manager.h"
#include "home/home_data.h"
#include "home/home_scene.h"
#include "home/top/home_top_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "shell/game_manager.h"
#include "shell/shared_objects.h"
#include "title/guides/description_manager.h"
#include "title/tutorial/tutorial_manager.h"

namespace drevan {

SCHEMA(InvasionTop, OPTIONAL_FIELDS(backLayer, bannerInfiniteScroll, storyButton, battlePlanBadge, battlePlanText),
       HANDLERS(OnClickAllWardUpdate, OnClickStoryButton, OnBattlePlan));

void InvasionTop::Initialize(std::shared_ptr<InvasionInfo> info, TransitAction action, Callback<void()>,
                             Callback<void()> onBack) {
    invasionInfo = std::move(info);
    transitActionCallback = std::move(action);
    // TODO(invasion): the ward map from its template, with this page's marker callbacks, and the sub-top with its
    // four actions and onOpenAchivement.
    _onBackCallback = std::move(onBack);
    BannerScrollCreate();
}

void InvasionTop::BannerScrollCreate() {
    if (bannerInfiniteScroll && Hub().homeData) {
        bannerInfiniteScroll->SetData(Hub().homeData->HomeBanner, {}, false);
    }
}

void InvasionTop::Open() {
    Super::Open();
    if (backLayer) {
        backLayer->SetActive(true);
    }
    UpdateDisp();
    if (storyButton) {
        storyButton->SetInteractable(HomeScene::Instance().HasQuestMode(QuestMode::Story));
    }
    // TODO(invasion): refresh the sub-top when isUpdateMenu is set.
    isUpdateMenu = true;
    if (invasionInfo) {
        Hub().SetMarquee(invasionInfo->UpdateActivityText());
    }
    if (HomeFooterManager::IsExist()) {
        HomeFooterManager::Instance().ChangeBackButtonActive(false);
    }
    // TODO(invasion): the battle-plan badge, and the force reward window at the end of a preparation.
}

void InvasionTop::Close() {
    Super::Close();
    if (backLayer) {
        backLayer->SetActive(false);
    }
    // TODO(invasion): stop the map cinematics.
    if (HomeFooterManager::IsExist()) {
        HomeFooterManager::Instance().ChangeBackButtonActive(true);
    }
}

void InvasionTop::BackKeyClose() {
    if (Hub().descriptionManager && Hub().descriptionManager->IsTutorialFromDescription()) {
        return;
    }
    // TODO(invasion): skip a cinematic while one plays, and fold the sub-top in while it is out.
    HomeTopManager::OpenApplicationCloseDialog();
}

void InvasionTop::PVStart() {
    if (Hub().tutorialManager && Hub().tutorialManager->isTutorialUser()) {
        return;
    }
    // TODO(invasion): the reached-reward button, the indicator's tween and InvasionPVManager::Run with the new
    // activity; with nothing to play every tween of the page shows at once, which is how it stands now.
}

void InvasionTop::UpdateDisp() {
    // TODO(invasion): MapUI::ForceUpdate and its time objects.
}

void InvasionTop::CloseSubTopMenu() {
    // TODO(invasion): InvasionSubTop::ForceClose.
}

void InvasionTop::OnClickMapEventIcon(const WardData& ward) {
    if (Hub().descriptionManager && Hub().descriptionManager->IsTutorialFromDescription()) {
        return;
    }
    Sound().PlaySeOk();
    invasionInfo->SetLastSelectWard(ward.wardNumber);
    if (transitActionCallback) {
        const auto action = transitActionCallback;
        action(ward.openEventType);
    }
}

void InvasionTop::OnClickAllWardUpdate() {
    Sound().PlaySeOk();
    HomeScene::Instance().TransitToInvasion(true);
}

void InvasionTop::OnClickStoryButton() {
    HomeScene::Instance().TransitToStory();
}

void InvasionTop::OnBattlePlan() {
    Sound().PlaySeOk();
    HomeScene::Instance().TransitToInvasionForSubMenu(TransitMode::Home_InvasionBoost, false);
}

} // namespace drevan
