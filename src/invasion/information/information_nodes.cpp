/*
 * Runs the pages of the information window. Opening a page restarts its tween, lets SetWindow fill
 * the page, then opens the shared window, and OnFrame turns the tween's progress into the page's
 * opacity. The situation, jail and dispatch pages build their area part on the first opening and
 * on later ones only refresh it with the ward selected in the model. Initialize must come before
 * the first opening, since the model and the template are used without a check.
 */
#include "invasion/information/information_nodes.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/canvas_group.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/information/information_area_ui_part.h"
#include "invasion/information/information_window.h"
#include "invasion/model/invasion_info.h"
#include "invasion/windows/chara_select_window.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/tween.h"

#include <algorithm>

namespace drevan {

SCHEMA(BaseInformationNode);
SCHEMA(SituationInformationNode);
SCHEMA(JailInformationNode);
SCHEMA(DispatchInformationNode);
SCHEMA(EventInformationNode);
SCHEMA(SpecialInformationNode);
SCHEMA(SpecialEffectListButton, FIELDS(category), HANDLERS(OnClick));

void SpecialEffectListButton::OnClick() {
    Sound().PlaySeOk();
    InvasionContents::OpenSpecialEffectList(category);
}

namespace {

// Where the area part stands on its page.
constexpr Vec2 kAreaPosition(0, 245);

} // namespace

void BaseInformationNode::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                     Ref<InformationWindow> window, Callback<void()> onCloseWindow) {
    invasionInfo = std::move(info);
    // The tween and the canvas group are both optional: a page lacking either one does not fade.
    // The opacity starts at 0 so that the page stays unseen until the tween moves.
    pageTween = GetComponent<Vosk::Tween>();
    if (pageTween) {
        pageTween->type = Vosk::Tween::Type::Fix;
    }
    canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    uiPartsManager = uiParts;
    targetWindow = window;
    onCloseWindowCallback = std::move(onCloseWindow);
}

void BaseInformationNode::OnFrame() {
    if (canvasGroup && pageTween) {
        // Clamped because a tween's progress may run outside 0 to 1, which is no valid opacity.
        canvasGroup->SetAlpha(std::clamp(pageTween->GetProgress(), 0.0f, 1.0f));
    }
    Super::OnFrame();
}

void BaseInformationNode::Open() {
    if (pageTween) {
        pageTween->SetEnabled(true);
        pageTween->SetStartIn(Vosk::Tween::Type::Fix);
    }
    // The page is filled before the window opens, so it does not appear with its old contents. The
    // window ignores the call if it is already open, which lets one page follow another without
    // opening it again.
    SetWindow();
    if (targetWindow) {
        targetWindow->Open();
    }
    HomeUIBase::Open();
}

void BaseInformationNode::Close() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    HomeUIBase::Close();
}

void BaseInformationNode::BackKeyClose() {
    if (const Ref<CharaListWindow> units = CharaListWindow::Find()) {
        units->CloseCharaListWindow();
    }
}

// The layout is passed as an int because the header only forward-declares InformationAreaUIPart,
// and a nested enum cannot be named through an incomplete class.
Ref<InformationAreaUIPart> BaseInformationNode::CreateArea(int layoutType) {
    const Ref<InformationAreaUIPart> area =
        InvasionContents::InstantiateUIPart(uiPartsManager->informationAreaTemplate(), object());
    area->Initialize(invasionInfo, InformationAreaUIPart::LayoutType(layoutType));
    area->SetPosition(kAreaPosition);
    return area;
}

void SituationInformationNode::SetWindow() {
    if (!isInitialized) {
        informationArea = CreateArea(int(InformationAreaUIPart::LayoutType::invasion));
        isInitialized = true;
    }
    // With no ward selected the area keeps what it showed last.
    if (const auto selected = invasionInfo->GetSelectedWardData()) {
        informationArea->UpdateDisp(*selected);
    }
}

void JailInformationNode::SetWindow() {
    if (!isInitialized) {
        informationArea = CreateArea(int(InformationAreaUIPart::LayoutType::rescue));
        // Without a rescue to lead to, the button is shown disabled.
        InformationAreaUIPart::WardAction rescue;
        if (rescueCallback) {
            rescue = Bind([this](const WardData& ward) { ToRescue(ward); });
        }
        // The callbacks are handed over only on the first opening, so SetCallback and
        // SetCharaListCallback must be called before it; later changes do not reach the unit list
        // button.
        informationArea->SetCallback(std::move(rescue), {}, {});
        informationArea->SetCharaListCallback(charaListCallback);
        isInitialized = true;
    }
    if (const auto selected = invasionInfo->GetSelectedWardData()) {
        informationArea->UpdateDisp(*selected);
    }
}

void DispatchInformationNode::SetCallback(WardAction dispatchStop, WardAction dispatchForce) {
    dispatchStopCallback = std::move(dispatchStop);
    dispatchForceCallback = std::move(dispatchForce);
}

void DispatchInformationNode::SetWindow() {
    if (!isInitialized) {
        informationArea = CreateArea(int(InformationAreaUIPart::LayoutType::dispatch));
        // The stop button calls the ward's dispatch off by itself; the page then shows the ward afresh.
        WardAction stop = dispatchStopCallback;
        if (!stop) {
            // The area part disables a stop button that has no callback, so this default also
            // keeps the button usable. It runs after the cancellation has succeeded.
            stop = Bind([this](const WardData& ward) { informationArea->UpdateDisp(ward); });
        }
        // As on the jail page, this happens once, so the page's callbacks must be set before it
        // first opens.
        informationArea->SetCallback({}, std::move(stop), dispatchForceCallback);
        informationArea->SetCharaListCallback(charaListCallback);
        isInitialized = true;
    }
    if (const auto selected = invasionInfo->GetSelectedWardData()) {
        informationArea->UpdateDisp(*selected);
    }
}

void JailInformationNode::ToRescue(const WardData& ward) {
    // With nobody held anywhere there is no ward to choose: the page says so and stays.
    if (!invasionInfo->IsEnableRescueWard()) {
        Sound().PlaySeCancel();
        DispatchManager::OpenWarningDialog("HO_DIS_105");
        return;
    }
    // The window closes before the rescue starts, so the rescue does not begin underneath it. Each
    // callback is copied before its call, so that replacing the member meanwhile cannot destroy
    // the one running.
    const auto close = onCloseWindowCallback;
    close();
    const auto rescue = rescueCallback;
    rescue(ward);
}

} // namespace drevan
