#include "ui/pages/open_dialogs.h"

#include "engine/core/clock.h"
#include "engine/device/input.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/pages/manager_page_base.h"
#include "ui/pages/page_download_link.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/ui_base.h"

namespace drevan {
namespace {

bool IsShown(const DialogBase& dialog) {
    return dialog.object().active();
}

/// A panel that is a screen of the navigator's stack hears the key only through the stack, and only on top: one
/// under another, or sliding out under the next, hears nothing. The stack's dialogs take the key first, and then for
/// the whole frame, as the others do. True when the key is taken.
bool TakeBackKeyForScreens(UIBase& panel, OpenDialogs& dialogs) {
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
        dialogs.UseBackKeyInThisFrame();
        return true;
    }
    return screens.top()->OnBackKey();
}

} // namespace

Ref<DialogBase> OpenDialogs::TopWebPage(FunctionRef<bool(DialogBase&)> accept) {
    _webPages.Prune();
    return _webPages.Newest([&](DialogBase& dialog) { return IsShown(dialog) && accept(dialog); });
}

Ref<DialogBase> OpenDialogs::TopSystem(FunctionRef<bool(DialogBase&)> accept) const {
    return _system.Highest([&](DialogBase& dialog) { return IsShown(dialog) && accept(dialog); },
                           [](const DialogBase& dialog) { return dialog.object().siblingIndex(); });
}

bool OpenDialogs::IsAnyShown() {
    const auto any = [](DialogBase&) { return true; };
    return TopSystem(any) || TopWebPage(any);
}

bool OpenDialogs::IsPanelShown(const Scene& scene) const {
    return bool(_panels.Newest([&](Component& panel) { return &panel.object().scene() == &scene; }));
}

Ref<DialogBase> OpenDialogs::WebPageForBackKey() {
    return TopWebPage([](DialogBase& dialog) { return !dialog.isClosing(); });
}

Ref<DialogBase> OpenDialogs::SystemForBackKey(bool downloading) const {
    return TopSystem([downloading](DialogBase& dialog) {
        return !downloading || dialog.IsCategorize(DialogBase::Categorize::Error);
    });
}

bool OpenDialogs::TakeBackKey() {
    if (_backKeyFrame == Clock::frame()) {
        return true;
    }
    const PageDownloadLink* downloads = PageDownloadLink::Get();
    const bool downloading = downloads && downloads->IsDownloading();
    if (const Ref<DialogBase> page = downloading ? nullptr : WebPageForBackKey()) {
        page->BackKeyClose();
    } else if (const Ref<DialogBase> system = SystemForBackKey(downloading)) {
        if (!system->isClosing()) {
            system->BackKeyClose();
        } else {
            HoldBackKey();
        }
    } else if (!downloading && !(_overlay && _overlay())) {
        return false;
    }
    UseBackKeyInThisFrame();
    return true;
}

bool OpenDialogs::TakeBackKey(UIBase& panel) {
    return TakeBackKey() || TakeBackKeyForScreens(panel, *this);
}

void OpenDialogs::UseBackKeyInThisFrame() {
    _backKeyFrame = Clock::frame();
}

void OpenDialogs::HoldBackKey() {
    // Presses while one is held are that one; one held past its time, with no page to hear it, is forgotten.
    if (_heldBackKeyFrame < 0 || Clock::frame() - _heldBackKeyFrame > kHeldBackKeyFrames) {
        _heldBackKeyFrame = Clock::frame();
        _heldBackKeyScenes = Scenes::changes();
    }
}

void OpenDialogs::HoldBackKeyAfterDialog() {
    if (_systemGoneFrame >= 0 && Clock::frame() - _systemGoneFrame <= Vosk::PageHost::maxTransitFrame) {
        HoldBackKey();
    }
}

void OpenDialogs::PressHeldBackKey() {
    if (_heldBackKeyFrame < 0 || TopSystem([](DialogBase& dialog) { return dialog.isClosing(); })) {
        return;
    }
    // One that waited too long is dropped, as a press on a page that is changing always is.
    const bool due =
        Clock::frame() - _heldBackKeyFrame <= kHeldBackKeyFrames && _heldBackKeyScenes == Scenes::changes();
    SpendHeldBackKey();
    if (due) {
        Input::PushKeyStroke(Key::Escape);
    }
}

void OpenDialogs::NoteSystemDialogGone() {
    _systemGoneFrame = Clock::frame();
}

} // namespace drevan
