#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/screen_stack.h"

namespace drevan {

class Button;
class CanvasGroup;
class Sprite;
class InvasionContents;
class InvasionInfo;
class Text;
namespace Vosk {
class Tween;
}

/// Base of the parts an invasion window is assembled from. Windows copy each part from the hub's template of its kind.
class BaseInvasionUIPart : public Component {
public:
    void SetPosition(Vec2 pos);
    /// A scale of 0 on z is routine here.
    void SetScale(Vec2 scale);

private:
    COMPONENT(BaseInvasionUIPart, Component);
};

/// The frame every invasion window has: title, ward symbol, and the next, back and close buttons, any of them absent.
class BasicWindowUIPart : public BaseInvasionUIPart {
public:
    NESTED_ENUM(ButtonType, Next, Back, NextAndBack);

    void SetButton(ButtonType type);
    void UpdateButtonType();
    /// Without an action the close button is hidden.
    void SetCloseButton(Callback<void()> closeCallback);
    /// For a dialog's frame: next and back run only these, whatever an earlier opening gave them, and the close
    /// button is hidden. The frame shows the buttons of its type.
    void ReplaceButtons(Callback<void()> onNext, Callback<void()> onBack);
    void OnClose();

    void SetTitleText(const std::string& text);
    void SetButtonText(const std::string& nextText, const std::string& backText);
    void SetWardSymbol(bool enable, const std::string& symbol);

    Ref<Button> nextButton;
    Ref<Button> backButton;
    Ref<Button> closeButton;
    /// Where the window's parts go: a box of the step's height on a 9:16 screen that stands on the buttons. Without
    /// one they go on the window itself.
    Ref<SceneObject> body;
    ButtonType buttonType = ButtonType::NextAndBack;

private:
    COMPONENT(BasicWindowUIPart, BaseInvasionUIPart);

    Ref<Text> titleText;
    Ref<Text> wardSymbol;
    Ref<Text> nextButtonText;
    Ref<Text> backButtonText;
    Callback<void()> closeButtonCallback;
};

/// One step of an invasion flow: a home panel that builds itself, then slides in. It never changes pages itself;
/// its next and back buttons call what the hub gave it.
class BaseInvasionWindow : public HomeUIBase {
public:
    /// Called once by the hub.
    virtual void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                            Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close);
    /// Where one window serves two flows.
    void SetButtonCallback(Callback<void(bool)> next, Callback<void(bool)> back);
    /// How the next opening slides in: from the left after a back step.
    void SetOpenType(bool isBack) { isBackIn = isBack; }

    void SetTitleText(const std::string& text);
    void SetButtonText(const std::string& nextText, const std::string& backText);
    void SetWardSymbol(bool enable, const std::string& symbol);
    void SetButtonType(BasicWindowUIPart::ButtonType type);

    void Open() override;
    void Close() override;
    void BackKeyClose() override;

    void OnClickNextButton();
    void OnClickBackButton();
    virtual void NextButton();
    virtual void BackButton();
    /// Next leads on, back slides this window out to the right first.
    void OnNextCallback();
    void OnBackCallback();

    void OnFinishSetWindow() { isReady = true; }
    bool IsReady() const { return isInitialized && isReady; }
    bool IsFinishTween() const;
    /// Shows this window's page of that mode, coming in with `slide`; false when the page host did not change pages.
    bool ShowPage(TransitMode mode, Slide slide);
    /// For the steps that take the whole screen: home's footer goes while they are open.
    static void HideFooter();

protected:
    /// Where next and back lead: by default what the hub gave. A window that is a screen of the stack makes its own
    /// moves here.
    virtual void MoveNext();
    virtual void MoveBack();
    /// The navigator's stack of screens; null outside the home scene.
    static ScreenStack* Screens();
    /// Builds the window's parts on the first run, refreshes its content on every run, and calls
    /// `OnFinishSetWindow` when the content is ready.
    virtual void SetWindow() = 0;
    /// The next button's face for a step that may go on or not: the window's picture of that state where it has one,
    /// else the theme's locked look. It stays pressable, so that a press that cannot go on is answered.
    void ShowNextEnabled(bool enable, const std::shared_ptr<Sprite>& enabledFace,
                         const std::shared_ptr<Sprite>& disabledFace);
    /// What the window's parts are placed in, at their offsets from its centre: the frame's body.
    Ref<SceneObject> PartsParent();
    /// A copy of the hub's template of a part, among this window's parts at that place.
    template <class Part>
    Ref<Part> AddPart(const Ref<Part>& partTemplate, Vec2 position);

    Ref<BasicWindowUIPart> basicWindowPart;
    std::shared_ptr<InvasionInfo> invasionInfo;
    Ref<InvasionContents> uiPartsManager;
    std::vector<Ref<BaseInvasionUIPart>> uiPartsList;
    bool isInitialized = false;
    bool isReady = false;
    bool isBackIn = false;
    Ref<Vosk::Tween> pageTween;
    Ref<CanvasGroup> canvasGroup;

private:
    COMPONENT(BaseInvasionWindow, HomeUIBase);
    Routine OpenOperation();

    Callback<void(bool)> nextCallBack;
    Callback<void(bool)> backCallBack;
};

} // namespace drevan
