/*
 * Runs the invasion's home page by joining the ward map, the fold-out panel, the banners and the
 * cinematics around one shared InvasionInfo. Initialize hands that model and a set of callbacks to
 * the map and the panel, and has to come first, because the marker lookups read the model
 * directly. Open then refreshes what the page shows, Close undoes its changes to the footer, and
 * PVStart decides between a cinematic and the resting layout. Taps on the map leave through the
 * transit callback, while the other buttons go to the navigator or to the hub's windows. One flag,
 * isUpdateMenu, tells Open whether the panel should be refreshed or left as it was.
 */
#include "invasion/top/invasion_top.h"

#include "invasion/windows/invasion_contents.h"

#include "api/time/time_manager.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/run/tutorial_state.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "invasion/cinematics/pv_manager.h"
#include "invasion/cinematics/tweenner.h"
#include "invasion/footer/footer_invasion_sub_menu.h"
#include "invasion/information/event_info_window.h"
#include "invasion/map/event_object.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/rankings/invasion_reached_reward_button.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/scene/invasion_scene.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "invasion/top/invasion_sub_top.h"
#include "lists/banners/home_banner_infinite_scroll.h"
#include "shell/game_manager.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_home.h"
#include "ui/dialogs/application_close_dialog.h"
#include "ui/guides/description_popups.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

// The optional parts may be absent from a layout, so each is tested before use. The map is
// required and is used without a test.
SCHEMA(InvasionTop,
       FIELDS(mapUI, originEventSprite, suddenEventSprite, pvpEventSpriteOpen, pvpEventSpriteClose,
              raidEventSpriteDrevan, raidEventSpriteHuman, raidEventSpriteJestwood, areafightSprite),
       OPTIONAL_FIELDS(subTop, invasionTweener, backLayer, bannerInfiniteScroll, storyButton, battlePlanBadge,
                       battlePlanText, eventInfoWindow, _reachedRewardButton),
       HANDLERS(OnClickAllWardUpdate, OnClickStoryButton, OnBattlePlan, OnClickInformation, OnClickSpecialEffect,
                OnClickRankingReward));

namespace {

/// The hub of the invasion's windows, while the invasion scene is there.
Ref<InvasionContents> InvasionHubWindows() {
    // The navigator's existence is tested before its instance is asked for. Callers get an empty
    // Ref both without a navigator and without a scene, so a single test of the result covers both
    // cases.
    if (!InvasionNavigator::IsExist()) {
        return {};
    }
    const Ref<InvasionScene> scene = InvasionNavigator::Instance().GetInvasionScene();
    return scene ? scene->GetInvasionContents() : Ref<InvasionContents>{};
}

} // namespace

void InvasionTop::Initialize(std::shared_ptr<InvasionInfo> info, TransitAction action,
                             Callback<void()> onOpenAchivement, Callback<void()> onBack) {
    invasionInfo = std::move(info);
    transitActionCallback = std::move(action);
    // The navigator is looked up at each call rather than captured, so the answer follows the hubs
    // that exist when the map asks. Without a navigator no ward's event counts as available.
    mapUI->SetEventAvailability([](const WardData& ward) {
        return InvasionNavigator::IsExist() && InvasionNavigator::Instance().HasEventHub(ward.openEventType);
    });
    // The map holds no marker pictures of its own choosing: it asks this page for the sprite and
    // the pulsing frame of each ward, and reports taps and hovering back to it.
    mapUI->Initialize(invasionInfo, true, false, Bind(&InvasionTop::GetEventSprite), Bind(&InvasionTop::GetFrameAnim),
                      Bind(&InvasionTop::OnClickMapEventIcon), Bind(&InvasionTop::OnPointerEnterEventObj),
                      Bind(&InvasionTop::OnPointerExitEventObj));
    if (subTop) {
        // After one of its own actions the player comes back to the sub-top as it was left.
        subTop->Initialize(invasionInfo, Bind([this, onOpenAchivement] {
                               // Clearing the flag makes the next Open skip the panel's
                               // UpdateStatus. It has to happen before the action, which may lead
                               // away from the page and back.
                               isUpdateMenu = false;
                               if (onOpenAchivement) {
                                   onOpenAchivement();
                               }
                           }),
                           Bind([this] {
                               isUpdateMenu = false;
                               if (const auto hub = InvasionHubWindows()) {
                                   hub->OpenRankingRewardWindow();
                               }
                           }),
                           Bind([this] {
                               isUpdateMenu = false;
                               if (const auto hub = InvasionHubWindows()) {
                                   hub->OpenRankingHistory();
                               }
                           }),
                           Bind([this] {
                               isUpdateMenu = false;
                               // The panel's update passes false here, while the page's own
                               // OnClickAllWardUpdate passes true, so the two are not
                               // interchangeable.
                               InvasionNavigator::Instance().TransitToInvasion(false);
                           }),
                           Bind([this] { isUpdateMenu = false; }));
    }
    _onBackCallback = std::move(onBack);
    BannerScrollCreate();
}

// Runs from Initialize and not from Open, so coming back to the page does not set the banners
// again.
void InvasionTop::BannerScrollCreate() {
    if (bannerInfiniteScroll) {
        bannerInfiniteScroll->SetData(HomeHub().HomeBanner, {}, false);
    }
}

void InvasionTop::Open() {
    Super::Open();
    if (backLayer) {
        backLayer->SetActive(true);
    }
    UpdateDisp();
    mapUI->ResetTimeObject();
    // Asked anew at each opening, because the quest modes on offer belong to the page navigator
    // and not to this page.
    if (storyButton) {
        storyButton->SetInteractable(PageNavigator::Instance().HasQuestMode(QuestMode::Story));
    }
    // The flag works for one opening at a time. It starts false, so the first Open skips the
    // refresh and sets it to true; the second Open refreshes. A tap on the panel's ranking button
    // makes it false again, the Open after that skips once, and the line below rearms it.
    if (isUpdateMenu && subTop) {
        subTop->UpdateStatus();
    }
    isUpdateMenu = true;
    // The dispatch list, a tap away on the menu below, shows the weapon materials that its wards may bring: their
    // atlas is decoded now, off this thread, rather than in the frame that opens the list.
    IconAtlasManager::PrepareIcons(IconAtlasManager::EquipMaterialIcon);
    if (invasionInfo) {
        Marquee::Set(invasionInfo->UpdateActivityText());
    }
    // Paired with Close, which turns the back button on again for the other pages. A change to one
    // needs the same change to the other.
    if (PageFooter::IsExist()) {
        PageFooter::Instance().ChangeBackButtonActive(false);
    }
    if (invasionInfo) {
        // The badge and its text are optional, so they go in as plain pointers that are null when
        // the layout lacks them.
        FooterInvasionSubMenu::EnableBattlePlanBadge(*invasionInfo, battlePlanBadge ? &*battlePlanBadge : nullptr,
                                                     battlePlanText ? &*battlePlanText : nullptr);
    }
    // An event that has ended shows its sides' rewards once, the first time the top opens after it.
    if (invasionInfo && !IsTutorialUser() && !IsTutorialPlay() && invasionInfo->IsPreparation() &&
        invasionInfo->IsInvasionFinishMovieFlg()) {
        if (const Ref<InvasionContents> hub = InvasionHubWindows()) {
            hub->OpenForceRewardWindow();
        }
        // Reached only when every condition above holds. A player in the tutorial keeps the flag,
        // and the rewards can still show at a later opening while the preparation lasts.
        invasionInfo->ClearInvasionFinishMovieFlg();
    }
}

void InvasionTop::Close() {
    Super::Close();
    if (backLayer) {
        backLayer->SetActive(false);
    }
    // A cinematic plays on this page's map, so it must not run on once the page is closed.
    // Existing may give an empty Ref, and then there is nothing to stop.
    if (const Ref<InvasionPVManager> cinematics = InvasionPVManager::Existing()) {
        cinematics->Stop();
    }
    if (PageFooter::IsExist()) {
        PageFooter::Instance().ChangeBackButtonActive(true);
    }
}

// Static, so a flow can end here without holding the page. The dialogs close even when there is no
// page navigator left to show the top.
void InvasionTop::ToInvasionTop() {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().InvasionDialogClose();
    }
    if (!PageNavigator::IsExist()) {
        return;
    }
    PageNavigator& home = PageNavigator::Instance();
    // The stack is emptied before the mode changes, so that nothing the new mode puts on it is
    // cleared away.
    home.Screens().Clear();
    home.ChangeQuestMode(QuestMode::InvasionTop, true);
    home.SetFooterActive(true);
}

// The cases are tried in order and the first that applies uses up the key press. A tutorial
// description swallows it, a running cinematic is skipped, and an open panel folds shut. The
// dialog for leaving the application comes only from a press that finds none of these.
void InvasionTop::BackKeyClose() {
    if (DescriptionPopups::IsExist() && DescriptionPopups::Instance().IsTutorialFromDescription()) {
        return;
    }
    if (GameManager::IsExist() && GameManager::Instance().IsGameStatus(GameManager::GameStatus::InvasionPV)) {
        InvasionPVManager::Instance().OnClickSkip();
        return;
    }
    if (subTop && subTop->IsOpen()) {
        subTop->ForceClose();
        Sound().PlaySeOk();
        return;
    }
    OpenApplicationCloseDialog();
}

void InvasionTop::PVStart() {
    // Returns before the reward button is updated, so during the tutorial this method changes
    // nothing on the page.
    if (IsTutorialUser()) {
        return;
    }
    UpdateActiveReachedRewardButton();
    // The indicator's tween joins the tweener before a cinematic can start, so that it is already
    // among the parts that make way.
    if (mapUI->CreateIndicator() && invasionTweener) {
        invasionTweener->AddTween(mapUI->GetIndicatorTween());
    }
    const Ref<InvasionPVManager> cinematics = InvasionPVManager::Existing();
    // The order of the tests matters: without cinematics or a model, UpdateActivityPV is not
    // called at all. Run's result tells whether something really plays.
    const bool playing =
        cinematics && invasionInfo &&
        cinematics->Run(invasionInfo->UpdateActivityPV(), invasionInfo->GetWardDatas(InvasionUnitState::All));
    // With no cinematic to bring the tweened parts back at its end, they are reset here.
    if (!playing && invasionTweener) {
        invasionTweener->ResetCinematic();
    }
}

// The names look from opposite sides: the page's parts go off because the cinematic goes on.
// SetOnIPVTweenner is the reverse.
void InvasionTop::SetOffIPVTweenner() {
    if (invasionTweener) {
        invasionTweener->SetOnCinematic();
    }
}

void InvasionTop::SetOnIPVTweenner() {
    if (invasionTweener) {
        invasionTweener->SetOffCinamatic();
    }
}

void InvasionTop::UpdateDisp() {
    mapUI->ForceUpdate();
}

// Only the first id of a ward's list counts. A subsidiary event is looked at only when the ward
// has no main event and the caller asks for it: with None as the main type, a raid as the sub type
// and sub ids {7, 9}, isSubType true gives the picture of raid 7, and false gives none.
std::shared_ptr<Sprite> InvasionTop::GetEventSprite(const WardData& ward, bool isSubType) const {
    switch (ward.openEventType) {
    case EventCategory::QuestEvent: return ward.isSudden ? suddenEventSprite : originEventSprite;
    case EventCategory::PvPEvent: {
        const auto pvp = ward.eventId.empty() ? nullptr : invasionInfo->GetPVP(ward.eventId.front());
        // A match that the model does not know looks the same as one outside its release and
        // expiry times: closed.
        return pvp && TimeManager::IsOpen(pvp->releaseUtcTime, pvp->expireUtcTime) ? pvpEventSpriteOpen
                                                                                   : pvpEventSpriteClose;
    }
    // An empty list asks for raid 0. If the model has no such raid, GetRaidSprite falls back to
    // the Drevan picture, so a raid ward still gets a marker.
    case EventCategory::RaidEvent: return GetRaidSprite(ward.eventId.empty() ? 0 : ward.eventId.front());
    case EventCategory::AreaFight: return areafightSprite;
    case EventCategory::None:
        if (isSubType && ward.subOpenEventType == EventCategory::RaidEvent) {
            return GetRaidSprite(ward.subEventId.empty() ? 0 : ward.subEventId.front());
        }
        return nullptr;
    default: return nullptr;
    }
}

// Follows the same choice between main and subsidiary event as GetEventSprite, so that picture and
// frame speak of the same raid; keep the two in step. Here an empty id list simply means no pulse.
bool InvasionTop::GetFrameAnim(const WardData& ward, bool isSubType) const {
    if (ward.openEventType == EventCategory::RaidEvent && !ward.eventId.empty()) {
        return GetRaidFrameFlg(ward.eventId.front());
    }
    if (ward.openEventType == EventCategory::None && isSubType && ward.subOpenEventType == EventCategory::RaidEvent &&
        !ward.subEventId.empty()) {
        return GetRaidFrameFlg(ward.subEventId.front());
    }
    return false;
}

std::shared_ptr<Sprite> InvasionTop::GetRaidSprite(int raidId) const {
    const auto raid = invasionInfo->GetRaid(raidId);
    if (!raid) {
        return raidEventSpriteDrevan;
    }
    switch (raid->forceType) {
    case InvasionSide::Drevan: return raidEventSpriteDrevan;
    case InvasionSide::Human: return raidEventSpriteHuman;
    // Any side other than Drevan or Human ends up here, not just one particular value.
    default: return raidEventSpriteJestwood;
    }
}

bool InvasionTop::GetRaidFrameFlg(int raidId) const {
    // A boss on the move.
    constexpr int kMovingAction = 4;
    const auto raid = invasionInfo->GetRaid(raidId);
    // A raid with action 4 pulses, one with action 3 does not, and an unknown raid never does.
    return raid && raid->actionId == kMovingAction;
}

void InvasionTop::CloseSubTopMenu() {
    if (subTop) {
        subTop->ForceClose();
    }
}

void InvasionTop::OnClickMapEventIcon(const WardData& ward) {
    if (DescriptionPopups::IsExist() && DescriptionPopups::Instance().IsTutorialFromDescription()) {
        return;
    }
    Sound().PlaySeOk();
    // The choice is recorded before the transit, so that whatever the action opens can already
    // read the ward from the model.
    invasionInfo->SetLastSelectWard(ward.wardNumber);
    if (transitActionCallback) {
        // The call goes through a copy, so the callable outlives the call even if the action
        // initializes this page again or removes it.
        const auto action = transitActionCallback;
        action(ward.openEventType);
    }
}

void InvasionTop::OnChangeWardSelect(const WardData& ward) {
    mapUI->OnChangeSelect(ward);
    if (invasionInfo) {
        invasionInfo->SetLastSelectWard(ward.wardNumber);
    }
}

void InvasionTop::OnPointerEnterEventObj(const WardData& ward) {
    if (!eventInfoWindow || !invasionInfo) {
        return;
    }
    // The window is filled first and then moved onto the ward's marker. If the map has no marker
    // for the ward, it keeps its last position.
    eventInfoWindow->SetData(*invasionInfo, ward);
    if (const Ref<EventObject> marker = mapUI->GetEventObject(ward.wardNumber)) {
        eventInfoWindow->object().SetPosition(marker->object().position());
    }
}

void InvasionTop::OnPointerExitEventObj(const WardData&) {
    if (eventInfoWindow) {
        eventInfoWindow->object().SetActive(false);
    }
}

void InvasionTop::UpdateActiveReachedRewardButton() {
    // This return also skips the panel's badge below, which this method refreshes only along with
    // the button.
    if (!_reachedRewardButton || !invasionInfo) {
        return;
    }
    _reachedRewardButton->SetActive(invasionInfo->IsValidTargetRankingInvasionId());
    _reachedRewardButton->SetBadge(invasionInfo->reachedRewardCount);
    if (subTop) {
        subTop->UpdateRankingBadge();
    }
}

void InvasionTop::OnClickRankingReward() {
    Sound().PlaySeOk();
    if (const auto hub = InvasionHubWindows()) {
        hub->OpenReachedRewardWindow();
    }
}

void InvasionTop::OnClickAllWardUpdate() {
    Sound().PlaySeOk();
    InvasionNavigator::Instance().TransitToInvasion(true);
}

void InvasionTop::OnClickStoryButton() {
    PageNavigator::Instance().TransitToStory();
}

void InvasionTop::OnClickInformation() {
    // Without a scene the tap does nothing.
    if (const Ref<InvasionScene> scene = InvasionNavigator::Instance().GetInvasionScene()) {
        scene->OnButtonInformation();
    }
}

void InvasionTop::OnClickSpecialEffect() {
    Sound().PlaySeOk();
    // A static call, so unlike the reward windows this list does not depend on the hub being
    // there.
    InvasionContents::OpenSpecialEffectList(EventCategory::QuestEvent);
}

void InvasionTop::OnBattlePlan() {
    Sound().PlaySeOk();
    InvasionNavigator::Instance().TransitToInvasionForSubMenu(transit::Home_InvasionBoost, false);
}

} // namespace drevan
