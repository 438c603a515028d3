/*
 * Starts a page panel and decides, frame by frame, who gets the back key. UpdateBackKey reads the
 * key, offers it to the open dialogs, and calls the panel's own BackKeyClose when none takes it.
 * The tests build on one another: NoCallOrTransition looks at calls and transitions, IsAtRest adds
 * the host's mode change, and IsStable adds the dialogs.
 */
#include "ui/pages/ui_base.h"

#include "api/gateway.h"
#include "engine/device/input.h"
#include "ui/guides/description_popups.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/open_dialogs.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

SCHEMA(UIBase, FIELDS(IsBackKeyEnable), HANDLERS(Open, Close, BackKeyClose, OnClickBackButton));

bool InputManager::IsInputBackKey() {
    return Input::backPressed();
}

UIBase::UIBase() : _previousTransitMode(transit::Transit_None) {}

void UIBase::onStarted(TransitMode transitMode, TransitMode previousTransitMode) {
    // Lets one call through until onFinished clears the flag, so the guides are not played again
    // when the panel is told of a start while it is already started.
    if (std::exchange(_isStarted, true)) {
        return;
    }
    if (_previousTransitMode == transit::Transit_None) {
        _previousTransitMode = previousTransitMode;
    }
    if (TutorialSteps::IsExist() && TutorialSteps::isTutorialPlayPage(transitMode)) {
        TutorialSteps::Instance().PlayTutorialEvent();
        DescriptionPopups::Instance().PlayDescriptionDisplayEvent(transitMode, Bind(&UIBase::OnFinishDescription));
    }
}

namespace {

bool NoCallOrTransition() {
    const auto transitions = TransitionManager::Existing();
    return QvApi::IsStable() && !(transitions && transitions->IsTransition());
}

} // namespace

bool UIBase::IsAtRest() const {
    return NoCallOrTransition() && !IsProcessing();
}

// The dialogs are tested here and not in IsAtRest, because IsEnableBack builds on that one: with
// the test there, an open dialog would shut out the very key that UpdateBackKey means to offer it.
bool UIBase::IsStable() const {
    return IsAtRest() && !OpenDialogs::Get().IsAnyShown();
}

void UIBase::UpdateBackKey() {
    OpenDialogs& dialogs = OpenDialogs::Get();
    const bool pressed = InputManager::IsInputBackKey();
    if (!IsEnableBack()) {
        // A press is held only when the host's mode change is all that stands in the way. Once the
        // panel can hear the key again, the first frame without a press passes the held one on
        // through PressHeldBackKey.
        if (pressed && IsBackKeyEnable && IsProcessing() && NoCallOrTransition()) {
            dialogs.HoldBackKeyAfterDialog();
        }
        return;
    }
    if (!pressed) {
        dialogs.PressHeldBackKey();
        return;
    }
    dialogs.SpendHeldBackKey();
    if (!dialogs.TakeBackKey(*this)) {
        BackKeyClose();
    }
}

void UIBase::OnClickBackButton() {
    if (IsAtRest()) {
        BackKeyClose();
    }
}

bool UIBase::CheckCloseSystemDialog() {
    return OpenDialogs::Get().TakeBackKey();
}

void UIBase::UseBackKeyInThisFrame() {
    OpenDialogs::Get().UseBackKeyInThisFrame();
}

void UIBase::SetBackKeyOverlay(Callback<bool()> take) {
    OpenDialogs::Get().SetBackKeyOverlay(std::move(take));
}

void UIBase::Cleanup() {
    Super::Cleanup();
    _onBackCallback = nullptr;
}

} // namespace drevan
