#pragma once

#include "invasion/windows/base_invasion_dialog.h"
#include "invasion/windows/base_invasion_window.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/screen_stack.h"

namespace drevan {

class InvasionContents;
class InvasionInfo;
class Toggle;

/// A window that stays open while the player moves between the pages under it.
class BaseInformationWindow : public BaseInvasionDialog {
public:
    virtual void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiPartsMgr,
                            Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close);
    /// Nothing when it is open already, so that pages opened in turn never stack it.
    void Open() override;
    void Close() override;
    bool isOpen = false;

protected:
    std::shared_ptr<InvasionInfo> invasionInfo;
    Ref<InvasionContents> uiPartsManager;
    Callback<void(bool)> nextCallback;
    Callback<void(bool)> backCallback;
    Callback<void()> closeCallback;

private:
    COMPONENT(BaseInformationWindow, BaseInvasionDialog);
};

/// The frame of the information pages: a title, a tab for each page, the unit-list button and the way back. It is a
/// screen of the navigator's stack, reached from anywhere, that stands alone there; its tabs change the page under it.
class InformationWindow : public BaseInformationWindow, public ScreenOf<NoScreenData> {
public:
    /// The information pages, on the situation's, from the screen on top (`from`, null from outside the stack).
    void ToInformation(const Screen* from = nullptr);
    bool ShowsMode(TransitMode mode) const override;
    void OnEnter(const NoScreenData&, Slide) override;
    /// Back from a page that showed the footer (the menu does as it closes), it takes the whole screen again.
    void OnShownAgain() override { BaseInvasionWindow::HideFooter(); }

    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiPartsMgr, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> onCloseCallback) override;
    /// It always opens on its first page.
    void Open() override;

    void SetTitleText(const std::string& text) { basicWindowPart->SetTitleText(text); }
    void SetButtonType(BasicWindowUIPart::ButtonType type) { basicWindowPart->SetButton(type); }
    void SetButtonText(const std::string& nextText, const std::string& backText) {
        basicWindowPart->SetButtonText(nextText, backText);
    }
    void SetWardSymbol(bool enable, const std::string& symbol) { basicWindowPart->SetWardSymbol(enable, symbol); }

    void OnSituationButton() { TransitTab(transit::Home_InvasionInformationSituation); }
    void OnDispatchButton() { TransitTab(transit::Home_InvasionInformationDispatch); }
    void OnJaileButton() { TransitTab(transit::Home_InvasionInformationJail); }
    void OnSpecialButton() { TransitTab(transit::Home_InvasionInformationSpecial); }
    void OnEventButton() { TransitTab(transit::Home_InvasionInformationEvent); }
    /// The unit list window with the units away.
    void OnCharaListButton();

private:
    COMPONENT(InformationWindow, BaseInformationWindow);
    static void TransitTab(TransitMode mode);
    void OnFrameNext();
    void OnFrameBack();

    Ref<BasicWindowUIPart> basicWindowPart;
    std::vector<Ref<Toggle>> tabs;
};

} // namespace drevan
