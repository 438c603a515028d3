/*
 * Keeps the frame around the information pages: its title, its tabs and its next and back buttons.
 * Entering the screen leads to the situation page, and TransitTab moves between pages through the
 * navigator while the window stays open. The isOpen flag is shared by both classes and makes a
 * repeated Open harmless, which the pages rely on as each of them opens the window. Next and back
 * close the window before they run the callbacks given to Initialize.
 */
#include "invasion/information/information_window.h"

#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "invasion/windows/chara_select_window.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/invasion_screens.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

SCHEMA(BaseInformationWindow);
SCHEMA(InformationWindow, FIELDS(basicWindowPart), OPTIONAL_FIELDS(tabs),
       HANDLERS(OnSituationButton, OnDispatchButton, OnJaileButton, OnSpecialButton, OnEventButton, OnCharaListButton));

void BaseInformationWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiPartsMgr,
                                       Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    invasionInfo = std::move(info);
    uiPartsManager = uiPartsMgr;
    nextCallback = std::move(next);
    backCallback = std::move(back);
    closeCallback = std::move(close);
}

void BaseInformationWindow::Open() {
    // Pages call this each time they open; without the check the dialog would open again at every
    // change of page.
    if (isOpen) {
        return;
    }
    BaseInvasionDialog::Open();
    isOpen = true;
}

void BaseInformationWindow::Close() {
    BaseInvasionDialog::Close();
    // Cleared so that the next Open takes effect and selects the first tab again.
    isOpen = false;
}

void InformationWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiPartsMgr,
                                   Callback<void(bool)> next, Callback<void(bool)> back,
                                   Callback<void()> onCloseCallback) {
    // The close callback is copied here and moved only on the next line; the other order would
    // store an emptied one in the base.
    BaseInformationWindow::Initialize(std::move(info), uiPartsMgr, std::move(next), std::move(back), onCloseCallback);
    basicWindowPart->SetCloseButton(std::move(onCloseCallback));
    SetTitleText(Localize("HO_DIS_TIT_12"));
    SetButtonType(BasicWindowUIPart::ButtonType::Back);
    SetButtonText("", Localize("HO_DIS_28"));
    // The layout may lack either button, in which case its handler is simply not attached.
    if (basicWindowPart->nextButton) {
        basicWindowPart->nextButton->onClick.Add(Bind(&InformationWindow::OnFrameNext));
    }
    if (basicWindowPart->backButton) {
        basicWindowPart->backButton->onClick.Add(Bind(&InformationWindow::OnFrameBack));
    }
}

void InformationWindow::Open() {
    // This has to be tested before the base call, which sets isOpen. While the window is already
    // open the selected tab is left alone, so a change of page does not jump back to the first
    // tab.
    if (!isOpen && !tabs.empty() && tabs.front()) {
        tabs.front()->SetIsOnQuietly(true);
    }
    BaseInformationWindow::Open();
}

void InformationWindow::ToInformation(const Screen* from) {
    EnterAlone(*this, {}, Slide::Forward, from);
}

bool InformationWindow::ShowsMode(TransitMode mode) const {
    switch (mode) {
    case transit::Home_InvasionInformationSituation:
    case transit::Home_InvasionInformationDispatch:
    case transit::Home_InvasionInformationJail:
    case transit::Home_InvasionInformationSpecial:
    case transit::Home_InvasionInformationEvent: return true;
    default: return false;
    }
}

void InformationWindow::OnEnter(const NoScreenData&, Slide) {
    // It opens as the page's nodes start; no slide is set.
    TransitForScreen(*this, transit::Home_InvasionInformationSituation);
}

void InformationWindow::OnCharaListButton() {
    if (const Ref<CharaListWindow> units = CharaListWindow::Find()) {
        units->OnClickDispatchCharaList();
    }
}

void InformationWindow::OnFrameNext() {
    Close();
    // A local copy keeps the callback alive through its own call, even if the window is
    // initialized anew meanwhile.
    const auto next = nextCallback;
    next(false);
}

void InformationWindow::OnFrameBack() {
    Close();
    const auto back = backCallback;
    back(false);
}

void InformationWindow::TransitTab(TransitMode mode) {
    // Without a navigator the tap on a tab changes nothing.
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(mode);
    }
}

} // namespace drevan
