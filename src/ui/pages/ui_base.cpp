#include "ui/pages/ui_base.h"

#include "api/gateway.h"
#include "engine/core/service.h"
#include "engine/device/input.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/guides/description_popups.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/page_download_link.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/transition_manager.h"
#include "ui/web/web_dialog_link.h"

namespace drevan {
namespace {

/// Every active panel offers the same press to the dialogs; they must get it once.
struct BackKeyUse : Service {
    int frame = -1;
    Callback<bool()> overlay;
};

bool IsOpenWebDialog() {
    const WebDialogLink* pages = WebDialogLink::Get();
    return pages && pages->IsOpenDialog();
}

bool CheckCloseWebDialog() {
    WebDialogLink* pages = WebDialogLink::Get();
    return pages && pages->CheckCloseDialog();
}

/// A panel that is a screen of the navigator's stack hears the key only through the stack, and only on top: one
/// under another, or sliding out under the next, hears nothing. The stack's dialogs take the key first, and then for
/// the whole frame, as the system's do. True when the key is taken.
bool TakeBackKeyForScreens(UIBase& panel) {
    const auto* screen = dynamic_cast<const Screen*>(&panel);
    if (!screen || !PageNavigator::IsExist()) {
        return false;
    }
    ScreenStack& screens = PageNavigator::Instance().Screens();
    if (!screens.Contains(*screen)) {
        return false;
    }
    if (screens.top() != screen || !screens.IsTopShown()) {
        return true;
    }
    if (screens.CloseOldestDialog()) {
        UIBase::UseBackKeyInThisFrame();
        return true;
    }
    return screens.top()->OnBackKey();
}

} // namespace

SCHEMA(UIBase, FIELDS(IsBackKeyEnable), HANDLERS(Open, Close, BackKeyClose, OnClickBackButton));

bool InputManager::IsInputBackKey() {
    return Input::backPressed();
}

UIBase::UIBase() : _previousTransitMode(transit::Transit_None) {}

void UIBase::onStarted(TransitMode transitMode, TransitMode previousTransitMode) {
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

bool UIBase::IsAtRest() const {
    const auto transitions = TransitionManager::Existing();
    return QvApi::IsStable() && !(transitions && transitions->IsTransition()) && !IsProcessing();
}

bool UIBase::IsStable() const {
    return IsAtRest() && !DialogManager::IsOpenDialog() && !IsOpenWebDialog();
}

void UIBase::UpdateBackKey() {
    if (InputManager::IsInputBackKey() && IsEnableBack() && !CheckCloseSystemDialog() &&
        !TakeBackKeyForScreens(*this)) {
        BackKeyClose();
    }
}

void UIBase::OnClickBackButton() {
    if (IsAtRest()) {
        BackKeyClose();
    }
}

bool UIBase::CheckCloseSystemDialog() {
    BackKeyUse& use = GetService<BackKeyUse>();
    int& usedInFrame = use.frame;
    if (usedInFrame == Clock::frame()) {
        return true;
    }
    if (const PageDownloadLink* downloads = PageDownloadLink::Get(); downloads && downloads->IsDownloading()) {
        DialogManager::CheckCloseDialog(DialogBase::Categorize::Error);
    } else if (!CheckCloseWebDialog() && !DialogManager::CheckCloseDialog() && !(use.overlay && use.overlay())) {
        return false;
    }
    usedInFrame = Clock::frame();
    return true;
}

void UIBase::UseBackKeyInThisFrame() {
    GetService<BackKeyUse>().frame = Clock::frame();
}

void UIBase::SetBackKeyOverlay(Callback<bool()> take) {
    GetService<BackKeyUse>().overlay = std::move(take);
}

void UIBase::Cleanup() {
    Super::Cleanup();
    _onBackCallback = nullptr;
}

} // namespace drevan
