/*
 * Routes the player between the invasion's panels and the home scene's pages. Initialize stores
 * the home scene, wires the footer and hands the hub's model to the top and join panels; the other
 * methods rely on that having run. Button handlers read the selected ward from the model, then
 * open a panel through invasionContents or change page through homeScene. Event screens are
 * reached through OnTransit, which passes most of them to the InvasionNavigator.
 */
#include "invasion/scene/invasion_scene.h"
#include "invasion/model/event_mode_links.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/footer/invasion_footer.h"
#include "invasion/join/invasion_join.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/invasion_contents.h"
#include "story/quests/home_info.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"

#include <algorithm>

namespace drevan {

// The canvases and the footer may be missing, so the code tests them before use; the three
// required panels are used untested.
SCHEMA(InvasionScene, FIELDS(invasionTop, invasionContents, invasionJoin),
       OPTIONAL_FIELDS(canvasFront, canvasBack, invasionFooter));

namespace {

// The activity lists of the invasion's sub-menu.
constexpr InvasionListType listTypes[] = {InvasionListType::Dispatch, InvasionListType::Rescue,
                                          InvasionListType::Event,    InvasionListType::PvP,
                                          InvasionListType::Raid,     InvasionListType::AreaFight};

} // namespace

std::vector<Ref<UIBase>> InvasionScene::GetUIBaseList() {
    return object().GetComponentsInTree<UIBase>(Include::Inactive);
}

Routine InvasionScene::Initialize(Ref<PageNavigator> home, Ref<Camera> uiCameraFront, Ref<Camera> uiCameraBack) {
    if (canvasFront && uiCameraFront) {
        canvasFront->SetCamera(uiCameraFront);
    }
    if (canvasBack && uiCameraBack) {
        canvasBack->SetCamera(uiCameraBack);
    }
    // Stored before the panels get their callbacks, because OnTransit, OnTransitHome and
    // OnTransitAchivement all go through homeScene.
    homeScene = home;
    InitFooter();
    UpdateInvasion();
    invasionTop->Initialize(SharedInvasion(), Bind(&InvasionScene::OnTransit),
                            Bind(&InvasionScene::OnTransitAchivement), Bind(&InvasionScene::OnTransitHome));
    invasionContents->Initialize(home->EffectCameraBack());
    const std::shared_ptr<InvasionInfo> info = SharedInvasion();
    // Only when the join movie is flagged does the routine wait here, with the settings of the
    // sides that have one. The join panel's ordinary Initialize follows in either case, once that
    // wait is over.
    if (info->IsJoinMovieFlg()) {
        std::vector<ForceSetting> settings;
        for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
            if (const ForceSetting* setting = info->GetTargetForceSetting(side)) {
                settings.push_back(*setting);
            }
        }
        co_await invasionJoin->InitializeJoin(std::move(settings));
    }
    invasionJoin->Initialize(info, invasionContents);
}

// The reference is empty when the scene has no front canvas, so callers must test it.
Ref<UiRect> InvasionScene::GetCanvasRectTransform() const {
    return canvasFront ? canvasFront->object().rect() : Ref<UiRect>{};
}

void InvasionScene::OnInvasionPV() {
    invasionTop->PVStart();
}

void InvasionScene::ToInvasionJoin() {
    TransitJoin(Bind(&InvasionScene::OnButtonJoin));
}

void InvasionScene::ToInvasionFooterJoin() {
    TransitJoin(Bind(&InvasionScene::OnClickJoinNext));
}

void InvasionScene::TransitJoin(Callback<void()> joinNext) {
    // The follow-up is set before the page change, so the join page already has it when it opens.
    invasionJoin->SetOpenSetting(std::move(joinNext));
    homeScene->TransitTo(transit::Home_InvasionJoin);
    homeScene->DispHeaderFooter(false);
}

void InvasionScene::TransitToInvasionContents(EventCategory eventCategory, int eventGroupId, int eventQuestId) {
    const InvasionInfo& info = Invasion();
    // Leaving here when no ward holds the event also guarantees SetTransitSelectWard a non-empty
    // result, since it repeats the same search.
    if (info.SearchWardData(eventCategory, eventGroupId, true).empty()) {
        homeScene->ChangeQuestMode(QuestMode::InvasionTop, true);
        return;
    }
    // The target screen's selection is stored before the transit: an area fight is picked by its
    // group id, a raid or quest by its quest id. Other categories need nothing stored here.
    switch (eventCategory) {
    case EventCategory::AreaFight:
        // Without a link the fight is not preselected, but the transit below still takes place.
        if (InvasionAreaFightLink* fights = InvasionAreaFightLink::Get()) {
            fights->SelectAreaFight(eventGroupId);
        }
        break;
    case EventCategory::RaidEvent: CurrentBattle().questId = eventQuestId; break;
    case EventCategory::QuestEvent: NextHome().battleQuestID = eventQuestId; break;
    default: break;
    }
    SetTransitSelectWard(eventCategory, eventGroupId);
    OnTransit(eventCategory);
}

// Moves the selection to a ward that holds the event, unless the selected one already does. With
// ward 3 selected and wards 5 and 7 found, the selection becomes 5; with 3 and 5 found, it stays
// at 3. When nothing is selected, it stays that way.
void InvasionScene::SetTransitSelectWard(EventCategory eventCategory, int eventGroupId) {
    InvasionInfo& info = Invasion();
    const std::shared_ptr<WardData> selected = info.GetSelectedWardData();
    if (!selected) {
        return;
    }
    const WardList found = info.SearchWardData(eventCategory, eventGroupId, true);
    const bool keeps = std::ranges::any_of(
        found, [&](const std::shared_ptr<WardData>& ward) { return ward->wardNumber == selected->wardNumber; });
    if (!keeps) {
        // front() needs at least one ward, which TransitToInvasionContents has checked before
        // calling.
        info.SetLastSelectWard(found.front()->wardNumber);
    }
}

bool InvasionScene::IsListPage(TransitMode page) {
    return std::ranges::any_of(listTypes,
                               [page](InvasionListType type) { return InvasionListWindowBase::ModeOf(type) == page; });
}

void InvasionScene::TransitToList(TransitMode transit, bool) {
    AllCloseDialog();
    // The boost window by its mode, or an activity list; any other mode opens nothing.
    if (transit == transit::Home_InvasionBoost) {
        invasionContents->TransitBoostWindow(BoostCategory::Dispatch);
        return;
    }
    // Turns the page mode back into its list type by comparing it with ModeOf for each type, the
    // same mapping that IsListPage uses. A new activity list therefore has to be added to
    // listTypes to be found by both.
    for (const InvasionListType type : listTypes) {
        if (InvasionListWindowBase::ModeOf(type) == transit) {
            InvasionListWindowBase::ToInvasionListFromMenu(type);
            return;
        }
    }
}

void InvasionScene::AllCloseDialog() {
    invasionContents->AllCloseDialog();
}

void InvasionScene::TransitToBoost(BoostCategory category) {
    invasionContents->TransitBoostWindow(category);
}

void InvasionScene::CloseSubTopMenu() {
    invasionTop->CloseSubTopMenu();
}

void InvasionScene::OnTransit(EventCategory transitCategory) {
    // Fetched before the switch, so a registered navigator is needed even for a quest event, which
    // goes through homeScene.
    InvasionNavigator& invasion = InvasionNavigator::Instance();
    switch (transitCategory) {
    case EventCategory::QuestEvent: homeScene->TransitToEvent(); break;
    case EventCategory::PvPEvent: invasion.TransitToPvP(); break;
    case EventCategory::RaidEvent: invasion.TransitToRaid(); break;
    case EventCategory::AreaFight: invasion.TransitToAreaFight(); break;
    // A category without a screen of its own leaves the current page as it is.
    default: break;
    }
}

void InvasionScene::OnTransitHome() {
    Sound().PlaySeCancel();
    homeScene->TransitToHome();
    homeScene->ChangeQuestMode(QuestMode::Top, true);
}

void InvasionScene::OnTransitStory() {
    homeScene->TransitToStory();
}

void InvasionScene::OnTransitAchivement() {
    homeScene->TransitAchivement();
}

void InvasionScene::OnButtonInformation() {
    Sound().PlaySeSwipe();
    invasionContents->TransitInformation();
    homeScene->SetFooterActive(false);
}

void InvasionScene::InitFooter() {
    if (!invasionFooter) {
        return;
    }
    using Mode = PageFooter::FooterMode;
    // Pairs each footer mode with the handler its button runs. Member pointers let a single loop
    // bind them all to this scene.
    const std::pair<Mode, void (InvasionScene::*)()> actions[] = {
        {Mode::OrderSelect, &InvasionScene::OnButtonDispatch},
        {Mode::RescueSelect, &InvasionScene::OnButtonCapture},
        {Mode::BattlePlan, &InvasionScene::OnButtonBoost},
        {Mode::Info, &InvasionScene::OnButtonInformation},
        {Mode::Join, &InvasionScene::ToInvasionFooterJoin},
        {Mode::Ranking, &InvasionScene::OnButtonInvasionRanking},
        {Mode::InvContent, &InvasionScene::OnButtonInvasionContent},
    };
    invasionFooter->Initialize(SharedInvasion());
    for (const Ref<InvasionFooterItem>& item : invasionFooter->items()) {
        item->Init(SharedInvasion(), item->mode());
        // An item whose mode is not in the table still receives the model, but its click callback
        // is left untouched.
        if (const auto action =
                std::ranges::find(actions, item->mode(), &std::pair<Mode, void (InvasionScene::*)()>::first);
            action != std::end(actions)) {
            item->OnClickCallback = Bind(action->second);
        }
    }
}

void InvasionScene::OnButtonDispatch() {
    const auto ward = Invasion().GetSelectedWardData();
    // The order's state decides the screen: a finished order shows its result, a started one its
    // progress. With neither, or with no ward selected, the press falls through to starting a new
    // dispatch.
    if (ward && ward->dispatchStatus.IsFinishOrder()) {
        Sound().PlaySeSwipe();
        invasionContents->TransitDispatchResult();
        homeScene->SetFooterActive(false);
        return;
    }
    if (ward && ward->dispatchStatus.IsStartOrder()) {
        Sound().PlaySeSwipe();
        invasionContents->TransitDispatchCheck();
        homeScene->SetFooterActive(false);
        return;
    }
    // A refused press only plays the cancel sound and returns before the footer is hidden, so the
    // player stays where they were.
    if (!Invasion().IsEnableOrderWard()) {
        Sound().PlaySeCancel();
        return;
    }
    Sound().PlaySeSwipe();
    invasionContents->TransitDispatch();
    homeScene->SetFooterActive(false);
}

void InvasionScene::OnButtonCapture() {
    // Tested before anything opens, so a refusal shows the warning over the current page and keeps
    // the footer.
    if (!Invasion().IsEnableRescueWard()) {
        Sound().PlaySeCancel();
        DispatchManager::OpenRescueWarningDialog();
        return;
    }
    Sound().PlaySeSwipe();
    invasionContents->TransitRescue();
    homeScene->SetFooterActive(false);
}

void InvasionScene::OnButtonBoost() {
    Sound().PlaySeSwipe();
    invasionContents->TransitBoostWindow();
}

void InvasionScene::OnButtonInvasionRanking() {
    invasionContents->OpenRankingHistory();
}

void InvasionScene::OnButtonInvasionContent() {
    // Without a selected ward the press does nothing.
    if (const auto ward = Invasion().GetSelectedWardData()) {
        OnTransit(ward->openEventType);
    }
}

// Follows a join begun by ToInvasionJoin. Going through the navigator fetches the invasion's state
// again, so the top shows it as it is after joining.
void InvasionScene::OnButtonJoin() {
    InvasionNavigator::Instance().TransitToInvasion(true);
}

// Follows a join begun from the footer, and goes to the top directly instead of through the
// navigator.
void InvasionScene::OnClickJoinNext() {
    InvasionTop::ToInvasionTop();
}

} // namespace drevan
