/*
 * Ties the windows, lists and information nodes of the invasion scene together and manages the
 * dialogs that lie over them. Initialize comes first: it fetches the shared InvasionInfo, hands it
 * to the windows, and gives lists and nodes callbacks that lead back to the Open and Select
 * methods here. A dialog goes up through OpenDialog, which shows the dim background and puts the
 * dialog on the page navigator's layer. It comes down through CloseDialog, which hides the
 * background only when no dialog is left on the layer. Background and layer therefore have to
 * change together.
 */
#include "invasion/windows/invasion_contents.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "invasion/boosts/boost_dialogs.h"
#include "invasion/boosts/boost_window.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/effects/special_effect_window.h"
#include "invasion/information/information_area_ui_part.h"
#include "invasion/information/information_nodes.h"
#include "invasion/information/information_window.h"
#include "invasion/join/invasion_join.h"
#include "invasion/lists/invasion_order_list_window.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/invasion_get_reward_dialog.h"
#include "invasion/rankings/invasion_ranking_windows.h"
#include "invasion/rankings/invasion_reward_windows.h"
#include "invasion/rankings/ranking_history.h"
#include "invasion/rescue/rescue_result_windows.h"
#include "invasion/rescue/rescue_windows.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/base_invasion_dialog.h"
#include "invasion/windows/chara_select_window.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/dispatch_check_window.h"
#include "invasion/windows/dispatch_info_parts.h"
#include "invasion/windows/dispatch_results.h"
#include "invasion/windows/dispatch_step_windows.h"
#include "invasion/windows/friend_request_dialogs.h"
#include "invasion/windows/get_item_list_dialog.h"
#include "invasion/windows/result_multi_list_window.h"
#include "invasion/windows/result_parts.h"
#include "invasion/windows/result_windows.h"
#include "invasion/windows/start_window.h"
#include "invasion/windows/unit_detail_detour.h"
#include "invasion/windows/ward_select_window.h"
#include "lists/sorting/item_list_filter_sort_dialog.h"
#include "shell/game_manager.h"
#include "shell/web/caution_dialog_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "units/detail/unit_detail_mode.h"
#include "units/detail/unit_pages.h"

namespace drevan {

// Initialize uses required fields such as informationWindow and jailInformationNode without a
// test, so a scene must supply them. The optional ones may be null, and code that uses one has to
// test it first, directly or through Wire.
SCHEMA(InvasionContents,
       FIELDS(wardImage, wardSituation, wardEffect, dispatchInfo, charaSelect, friendSelect, addCost, mapImage,
              dispatchInfoConfirmAll, dispatchInfoConfirmSolo, confirm, informationArea, charaList, wardSelectWindow,
              charaSelectWindow, friendSelectWindow, addCostWindow, confirmWindow, dispatchStartAnim, dispatchEndAnim,
              informationWindow, situationInformationNode, jailInformationNode, dialogBg, charaListDialog),
       OPTIONAL_FIELDS(dispatchInfoConfirmMulti, resultSituation, resultReward, resultExp, resultInformation,
                       resultEffectParam, startWindow, resultMultiWindow, resultPointWindow, resultExpWindow,
                       resultFailedPointWindow, resultFailedExpWindow, dispatchCheckWindow, multiWardSelectWindow,
                       multiAddCostWindow, multiConfirmWindow, rescueWardSelectWindow, rescueCharaSelectWindow,
                       rescueAddCostWindow, rescueConfirmWindow, rescueResultPointWindow, rescueResultExpWindow,
                       rescueResultFailedPointWindow, rescueResultFailedExpWindow, boostListWindow, rescueAnim,
                       specialBoostDialog, eventInformationNode, dispatchCancelDialog, joinDialog, dispatchFailedDialog,
                       getItemListDialog, invRanking, rankingHistory, reachedRewardWindow, forceRewardWindow,
                       rewardWindow, rankingWindow, getRewardDialog, resultOrderList, dispatchCheck, rescueInformation,
                       dispatchInformationNode, dispatchControl, newInfoListDialog, boostItemList, useBoostDialog,
                       usedBoostInfoDialog, friendRequestDialog, friendRequestConfirmDialog, specialInformationNode));

namespace {

// Skips a window that the scene lacks, so the callers can pass optional fields as they are. An
// empty callback means that the window is given no such move from here.
template <class Window>
void Wire(const Ref<Window>& window, const std::shared_ptr<InvasionInfo>& info, Ref<InvasionContents> hub,
          Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    if (window) {
        window->Initialize(info, hub, std::move(next), std::move(back), std::move(close));
    }
}

} // namespace

void InvasionContents::Initialize(Ref<Camera> camera) {
    effectCamera = camera;
    // Fetched before any wiring, since the windows, nodes and results below are all handed this
    // same model.
    invasionInfo = SharedInvasion();
    const Ref<InvasionContents> self = this;
    const auto close = Bind(&InvasionContents::OnClickCloseButton);
    const auto toTop = Bind([](bool) { InvasionTop::ToInvasionTop(); });

    // The steps of a dispatch move between themselves; each is given the others and its close button here.
    WireDispatchSteps(close);
    // The start window gets only a way back, which leads to the invasion top whatever flag it is
    // called with.
    Wire(startWindow, invasionInfo, self, {}, toTop, {});
    // The result's windows make their own moves, between each other and out to the lists.
    const DispatchResultScreens results{resultPointWindow.As<ResultPointWindow>(),
                                        resultExpWindow.As<ResultExpWindow>(),
                                        resultFailedPointWindow.As<ResultFailedPointWindow>(),
                                        resultFailedExpWindow.As<ResultFailedExpWindow>(),
                                        resultMultiWindow.As<ResultMultiListWindow>(),
                                        dispatchEndAnim};
    // Made before the order list gets its callbacks, the last of which calls into it for the
    // results of several wards.
    dispatchResults = std::make_shared<DispatchResults>(invasionInfo, results, OrderList());
    // Writes through dispatchSteps, so WireDispatchSteps must stay ahead of this line. The check
    // window's collection reaches its results by this pointer.
    dispatchSteps->results = dispatchResults;
    for (const Ref<BaseInvasionWindow>& window :
         {resultMultiWindow, resultPointWindow, resultExpWindow, resultFailedPointWindow, resultFailedExpWindow}) {
        Wire(window, invasionInfo, self, {}, {}, {});
    }
    // Copies the references to the base type, since the three windows have different types but
    // take the same set of screens, by which each can reach the others.
    for (const Ref<BaseResultWindow>& window :
         {Ref<BaseResultWindow>(results.point), Ref<BaseResultWindow>(results.exp),
          Ref<BaseResultWindow>(results.failedPoint)}) {
        if (window) {
            window->SetScreens(results);
        }
    }
    if (results.multi) {
        results.multi->SetScreens(results);
    }
    WireRescue(close);
    WireRankings(close);
    Wire(boostListWindow, invasionInfo, self, {}, {}, {});

    for (const InvasionListType type : {InvasionListType::Dispatch, InvasionListType::Rescue, InvasionListType::Event,
                                        InvasionListType::PvP, InvasionListType::Raid, InvasionListType::AreaFight}) {
        // A scene need not have a list of every type; a missing one is passed over. The back
        // callback holds its own list, so that the rescue list, for example, runs the rescue
        // list's BackTransit.
        if (const Ref<InvasionListWindowBase> list = InvasionListWindowBase::Of(type)) {
            Wire(list, invasionInfo, self, {}, Bind([list](bool) { list->BackTransit(); }), {});
        }
    }
    if (const auto orders = OrderList()) {
        // The callbacks are told apart by position alone. Four of them take a plain ward number,
        // so swapping two would still compile and send a tap to the wrong action.
        orders->SetCallback(
            Bind([this](int ward) { SelectWard(ward); }), Bind([this](int ward) { OpenForcedReturnDialog(ward); }),
            Bind([this](int ward) { OpenJailedInfo(ward); }), Bind([this](int ward) { OpenWardCharaSelect(ward); }),
            Bind([this](DispatchDataList datas) { SelectMultiWardChara(datas); }),
            Bind([this](std::vector<int> wards) { dispatchResults->TransitDispatchMultiResult(wards); }));
    }
    // Lists differ in how many actions their rows offer: an event row has one, and its second and
    // third stay empty, while a rescue row has three.
    const auto items = [](InvasionListType type, InvasionListWindowBase::Action first,
                          InvasionListWindowBase::Action second = {}, InvasionListWindowBase::Action third = {}) {
        if (const Ref<InvasionListWindowBase> list = InvasionListWindowBase::Of(type)) {
            list->SetItemCallback(std::move(first), std::move(second), std::move(third));
        }
    };
    items(InvasionListType::Event, Bind([this](int number) { OpenEventDetail(number); }));
    items(InvasionListType::Rescue, Bind([this](int ward) { OpenRescueCharaSelect(ward); }),
          Bind([this](int ward) { OpenRescueForcedReturnDialog(ward); }),
          Bind([this](int ward) { OpenCaptureCharaSelect(ward); }));
    items(InvasionListType::Raid, Bind([this](int number) { OpenRaid(number); }));
    items(InvasionListType::PvP, Bind([this](int number) { OpenPvPDetail(number); }));
    items(InvasionListType::AreaFight, Bind([this](int number) { OpenAreaFight(number); }));

    // Both of its ways out lead to the top. The nodes below are given this window as well, and a
    // shared callback that closes it.
    informationWindow->Initialize(invasionInfo, this, toTop, toTop, {});
    const auto closeInformation = Bind([this] { informationWindow->Close(); });
    situationInformationNode->Initialize(invasionInfo, this, informationWindow, closeInformation);
    jailInformationNode->Initialize(invasionInfo, this, informationWindow, closeInformation);
    if (dispatchInformationNode) {
        dispatchInformationNode->Initialize(invasionInfo, this, informationWindow, closeInformation);
        dispatchInformationNode->SetCharaListCallback(Bind([] {
            // Looks the unit list up at the tap instead of keeping it from set-up, so a list that
            // is absent then just makes the tap do nothing.
            if (const Ref<CharaListWindow> units = CharaListWindow::Find()) {
                units->OnClickDispatchCharaList();
            }
        }));
        // A running order is called back at once with a special boost, as from its row on the dispatch list.
        dispatchInformationNode->SetCallback({}, Bind([this](const WardData& ward) {
                                                 // Only a ward whose order has started can be called
                                                 // back; for another the tap just gives the cancel
                                                 // sound. The test is made at the tap, on the ward as
                                                 // the node passes it.
                                                 if (!ward.dispatchStatus.IsStartOrder()) {
                                                     Sound().PlaySeCancel();
                                                     return;
                                                 }
                                                 OpenForcedReturnDialog(ward.wardNumber);
                                             }));
    }
    if (eventInformationNode) {
        eventInformationNode->Initialize(invasionInfo, this, informationWindow, closeInformation);
    }
    if (specialInformationNode) {
        specialInformationNode->Initialize(invasionInfo, this, informationWindow, closeInformation);
    }
    if (const Ref<CharaListWindow> units = CharaListWindow::Find()) {
        units->Initialize(invasionInfo, this, {}, {}, {});
    }
    // Both list dialogs share the one background, which they need at hand when a unit's page opens
    // over them.
    charaListDialog->SetDimBackground(dialogBg);
    if (getItemListDialog) {
        getItemListDialog->SetDimBackground(dialogBg);
    }
    jailInformationNode->SetCharaListCallback(Bind([] {
        if (const Ref<CharaListWindow> units = CharaListWindow::Find()) {
            units->OnClickJailedCharaList();
        }
    }));
    if (friendRequestDialog) {
        friendRequestDialog->SetUp(self, friendRequestConfirmDialog);
    }
    // Only once the rescue's windows are there.
    if (rescueWardSelectWindow) {
        // Without this callback the jail node has no way into a rescue, which is right for a scene
        // that has no window to choose the ward in.
        jailInformationNode->SetCallback(Bind([this](const WardData& ward) { OnClickRescue(ward); }));
    }
}

void InvasionContents::WireRescue(Callback<void()> close) {
    const Ref<InvasionContents> self = this;
    // The steps move between themselves; each is given the others and the close button here.
    auto steps = std::make_shared<RescueSteps>();
    // The fields are declared with a base type, so each is cast to the type its step needs; a
    // window the scene lacks stays null and is skipped by the wiring below.
    steps->wardSelect = rescueWardSelectWindow.As<RescueWardSelectWindow>();
    steps->charaSelect = rescueCharaSelectWindow.As<RescueCharaSelectWindow>();
    steps->addCost = rescueAddCostWindow.As<RescueAddCostWindow>();
    steps->confirm = rescueConfirmWindow.As<RescueConfirmWindow>();
    steps->anim = rescueAnim;
    // The result's windows make their own moves, between each other and out to the lists.
    steps->results = {rescueResultPointWindow.As<RescueResultPointWindow>(),
                      rescueResultExpWindow.As<RescueResultExpWindow>(),
                      rescueResultFailedPointWindow.As<RescueResultFailedPointWindow>(),
                      rescueResultFailedExpWindow.As<RescueResultFailedExpWindow>()};
    // Done once all four result windows are in place, as it can link only those already set.
    steps->results.Link();
    rescueSteps = steps;
    // A generic lambda, because the steps have different types and SetSteps comes from a different
    // template base for each. Initialize and SetSteps go together: a step without its road would
    // dereference null in Steps().
    const auto wire = [&](const auto& step) {
        if (step) {
            step->Initialize(invasionInfo, self, {}, {}, close);
            step->SetSteps(steps);
        }
    };
    wire(steps->wardSelect);
    wire(steps->charaSelect);
    wire(steps->addCost);
    wire(steps->confirm);
    for (const Ref<BaseInvasionWindow>& window :
         {rescueResultPointWindow, rescueResultExpWindow, rescueResultFailedPointWindow, rescueResultFailedExpWindow}) {
        Wire(window, invasionInfo, self, {}, {}, {});
    }
}

void InvasionContents::OpenEventDetail(int wardNumber) {
    // Stored before the transition, so the ward is already known when the next page asks for it.
    // It is stored even when there is no navigator to make the move.
    invasionInfo->SetLastSelectWard(wardNumber);
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitToEvent();
    }
}

void InvasionContents::OpenPvPDetail(int wardNumber) {
    invasionInfo->SetLastSelectWard(wardNumber);
    // Unlike an event, which goes through the page navigator, PvP, raid and area fight go through
    // the invasion scene's own navigator, and each tests that it exists.
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToPvP();
    }
}

void InvasionContents::OpenRaid(int wardNumber) {
    invasionInfo->SetLastSelectWard(wardNumber);
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToRaid();
    }
}

void InvasionContents::OpenAreaFight(int wardNumber) {
    invasionInfo->SetLastSelectWard(wardNumber);
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToAreaFight();
    }
}

void InvasionContents::TransitInformation() {
    informationWindow->ToInformation();
}

Ref<InvasionOrderListWindow> InvasionContents::OrderList() {
    // Null when the scene has no list of dispatches or when it is of another type, so callers test
    // the result.
    return InvasionListWindowBase::Of(InvasionListType::Dispatch).As<InvasionOrderListWindow>();
}

bool InvasionContents::OrderListSliding() {
    const Ref<InvasionListWindowBase> orders = InvasionListWindowBase::Of(InvasionListType::Dispatch);
    // No list counts as not sliding, so a missing list never blocks a tap.
    return orders && !orders->IsFinishTween();
}

void InvasionContents::OnClickCloseButton() {
    // One press does one thing: with a dialog closed by it the player stays on the window, and
    // only a press that closes nothing leads to the top.
    if (!CheckOpenDialog()) {
        InvasionTop::ToInvasionTop();
    }
}

ScreenStack* InvasionContents::Layer() {
    // The layer belongs to the page navigator and is null without one. It is asked for anew at
    // each use and not kept, so no stale pointer can remain here.
    return PageNavigator::IsExist() ? &PageNavigator::Instance().Screens() : nullptr;
}

void InvasionContents::PutOnLayer(const Ref<BaseInvasionDialog>& dialog) {
    // Given before the dialog joins the layer, so that a close coming from the layer finds its way
    // back here from the start.
    dialog->SetLayerClose(Bind(&InvasionContents::CloseFromLayer));
    if (ScreenStack* layer = Layer()) {
        layer->AddDialog(dialog);
    }
}

void InvasionContents::CloseFromLayer(BaseInvasionDialog& dialog, LayerDialog::CloseReason reason) {
    // The back key gets the full close, with the layer, the background and the sound. For another
    // reason only the dialog itself closes, if it is still active; the background is left to the
    // caller, as in AllCloseDialog.
    if (reason == LayerDialog::CloseReason::BackKey) {
        CloseDialog(dialog);
    } else if (dialog.activeAndEnabled()) {
        dialog.Close();
    }
}

void InvasionContents::CloseDialog(BaseInvasionDialog& dialog) {
    ScreenStack* layer = Layer();
    if (layer) {
        // Removed before the count is read. With two dialogs up, closing one leaves a count of 1
        // and the background stays; closing the other leaves 0 and hides it. Counting first would
        // leave the screen dimmed after the last one.
        layer->RemoveDialog(dialog);
    }
    if ((!layer || layer->dialogCount() == 0) && dialogBg) {
        dialogBg->object().SetActive(false);
    }
    Sound().PlaySeCancel();
    dialog.Close();
}

void InvasionContents::OpenDialog(Ref<BaseInvasionDialog> dialog) {
    if (dialogBg) {
        dialogBg->object().SetActive(true);
    }
    // The dialog must not be null and must already be initialised, since nothing here fills it;
    // the methods that open an optional dialog test it beforehand.
    dialog->Open();
    PutOnLayer(dialog);
}

// Returns true only when it has closed a dialog, which is what OnClickCloseButton decides by. One
// call closes one dialog at most.
bool InvasionContents::CheckOpenDialog() {
    ScreenStack* layer = Layer();
    // The dim background serves as the sign that a dialog is up. While it is hidden nothing is
    // closed, even if the layer still holds something.
    if (!layer || !dialogBg || !dialogBg->activeAndEnabled()) {
        return false;
    }
    // Takes the oldest, not the topmost: with A opened before B, the first call closes A. The cast
    // gives null for an empty layer and for a dialog that is not one of the invasion's.
    auto* oldest = dynamic_cast<BaseInvasionDialog*>(layer->oldestDialog());
    if (!oldest || !oldest->IsUp()) {
        return false;
    }
    CloseDialog(*oldest);
    return true;
}

void InvasionContents::AllCloseDialog() {
    if (ScreenStack* layer = Layer()) {
        layer->CloseAllDialogs();
    }
    // Hidden without a look at the count, and also when there is no layer, since no dialog is
    // meant to remain.
    if (dialogBg) {
        dialogBg->object().SetActive(false);
    }
}

void InvasionContents::OpenJoinDialog(InvasionSide affiliation, Callback<void()> next, Callback<void()> back) {
    const auto dialog = joinDialog.As<JoinDialog>();
    // In a scene without this dialog neither callback runs, so a caller must not wait for one of
    // them.
    if (!dialog) {
        return;
    }
    dialog->Initialize(affiliation, std::move(next), std::move(back));
    OpenDialog(dialog);
}

void InvasionContents::OpenDispatchCancelDialog(const WardData& ward, Callback<void()> next, Callback<void()> back) {
    const auto dialog = dispatchCancelDialog.As<DispatchCancelDialog>();
    if (!dialog) {
        return;
    }
    dialog->Initialize(ward, std::move(next), std::move(back));
    OpenDialog(dialog);
}

void InvasionContents::OpenNewInfoDialog(const QuestNewsByWard& questDic, const EffectNewsByWard& effectDic) {
    if (!newInfoListDialog) {
        return;
    }
    // A second call while the dialog is open closes it and drops the new data; a third would open
    // it again with the data of that call.
    if (newInfoListDialog->IsOpen()) {
        newInfoListDialog->OnBackkeyClose();
        return;
    }
    newInfoListDialog->Initialize(questDic, effectDic, Bind([this] { CloseNewInfoDialog(); }));
    OpenDialog(newInfoListDialog);
}

void InvasionContents::OpenCharaListDialog(CharaListType type, const Units& units, Callback<void()> close) {
    // With no units nothing opens and the close callback is not run, so work that must happen
    // either way does not belong in it.
    if (units.empty() || !charaListDialog) {
        return;
    }
    charaListDialog->Initialize(type, units, std::move(close),
                                Bind([dialog = charaListDialog](CharaListUIPart::UnitPtr unit) {
                                    dialog->ToUnitDeteilForCharaListDialog(std::move(unit));
                                }));
    OpenDialog(charaListDialog);
}

void InvasionContents::OpenJailedInfo(int wardNumber) {
    // A tap while the list of dispatches is still sliding is dropped, as the dialog would
    // otherwise open over a moving list.
    if (OrderListSliding()) {
        return;
    }
    // A number that matches no ward opens nothing. The units shown are those of the ward's
    // dispatch, and closing also brings the list of dispatches back in, sliding as on a way back.
    if (const auto ward = invasionInfo->GetWardByNumber(wardNumber)) {
        OpenCharaListDialog(CharaListType::Dispatch, ward->dispatchStatus.GetDispatchUnits(), Bind([this] {
                                CloseCharaListDialog();
                                InvasionListWindowBase::ToInvasionList(InvasionListType::Dispatch, Slide::Back);
                            }));
    }
}

void InvasionContents::OpenJailedInfo(const Units& jailedUnits) {
    // Here the caller brings the units, and closing only closes the dialog: the window beneath
    // stays where it was.
    OpenCharaListDialog(CharaListType::Jailed, jailedUnits, Bind([this] { CloseCharaListDialog(); }));
}

void InvasionContents::OpenSpecialEffectList(EventCategory category) {
    if (const Ref<SpecialEffectWindow> window = FeatureDialogs::CreateSpecialEffectDialog()) {
        window->Initialize(category, {}, {}, 0);
    }
}

void InvasionContents::OpenGetItemDialog(const std::vector<ItemData>& items) {
    if (!getItemListDialog) {
        return;
    }
    // Works as a switch: a call while the list is open closes it and ignores the items passed.
    if (getItemListDialog->IsOpen()) {
        // Taken off the layer with it, so that the dim background does not stay behind over the window.
        ScreenStack* layer = Layer();
        if (layer) {
            layer->RemoveDialog(*getItemListDialog);
        }
        // The same rule as in CloseDialog: the background goes only once the layer is empty, or
        // when there is no layer to ask.
        if ((!layer || layer->dialogCount() == 0) && dialogBg) {
            dialogBg->object().SetActive(false);
        }
        getItemListDialog->OnBackkeyClose();
        return;
    }
    if (dialogBg) {
        dialogBg->object().SetActive(true);
    }
    getItemListDialog->Initialize(items, Bind([dialog = getItemListDialog](std::shared_ptr<CharaParamBase> unit) {
                                      dialog->ToUnitDeteilForGetItemListDialog(std::move(unit));
                                  }),
                                  Bind(&InvasionContents::CloseGetItemDialog));
    getItemListDialog->Open();
    PutOnLayer(getItemListDialog);
}

void InvasionContents::SetEventSystem(bool enable) {
    // Does nothing without a game manager. Calls are not counted here, so one call with true
    // undoes any number with false.
    if (GameManager::IsExist()) {
        GameManager::Instance().SetEventSystem(enable);
    }
}

bool InvasionContents::IsAnimPlay() const {
    // A generic lambda, as the animations have different types. One that the scene lacks counts as
    // not playing; otherwise an active object is taken as a running animation.
    const auto playing = [](const auto& anim) { return anim && anim->object().active(); };
    return playing(dispatchStartAnim) || playing(dispatchEndAnim) || playing(rescueAnim);
}

void InvasionContents::OpenWarrningDialog(InvasionListType listType) {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    std::string message;
    // Only these three lists have a message of their own. Another type, such as PvP, leaves the
    // message empty, and the dialog opens all the same.
    switch (listType) {
    case InvasionListType::Raid: message = Localize("HO_INV_COM_58"); break;
    case InvasionListType::Rescue: message = Localize("HO_INV_COM_57"); break;
    case InvasionListType::Dispatch: message = Localize("HO_INV_COM_56"); break;
    default: break;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog("", message, Localize("HO_BTN_04"), {}, true);
}

void InvasionContents::OpenCautionDialog() {
    CautionDialogManager::OpenDialog();
}

} // namespace drevan
