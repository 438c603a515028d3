/*
 * Opens and closes the steps of an invasion flow and drives their shared frame of title and
 * buttons. Opening has two halves: SetWindow fills the content, while a routine waits for IsReady
 * and only then slides the window in. Button presses pass from the click handlers through
 * NextButton or BackButton to MoveNext or MoveBack, which by default call what Initialize or
 * SetButtonCallback stored. Opening, closing and the press checks share one tween, and a window
 * without one works without sliding.
 */
#include "invasion/windows/base_invasion_window.h"

#include "assets/sound/sound_manager.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/tween.h"

namespace drevan {

SCHEMA(BaseInvasionUIPart);
SCHEMA(BasicWindowUIPart, FIELDS(buttonType),
       OPTIONAL_FIELDS(titleText, wardSymbol, nextButton, backButton, nextButtonText, backButtonText, closeButton,
                       body),
       HANDLERS(OnClose));
SCHEMA(BaseInvasionWindow, OPTIONAL_FIELDS(basicWindowPart), HANDLERS(OnClickNextButton, OnClickBackButton));

void BaseInvasionUIPart::SetPosition(Vec2 pos) {
    object().SetLocalPosition({pos.x, pos.y, 0});
}

void BaseInvasionUIPart::SetScale(Vec2 scale) {
    object().SetLocalScale({scale.x, scale.y, 0});
}

void BasicWindowUIPart::SetButton(ButtonType type) {
    buttonType = type;
    UpdateButtonType();
}

void BasicWindowUIPart::UpdateButtonType() {
    // One button alone stands in the middle; both together keep their places.
    const auto centre = [](const Ref<Button>& shown, const Ref<Button>& hidden) {
        if (hidden) {
            hidden->object().SetActive(false);
        }
        if (shown) {
            const Ref<UiRect> rect = shown->object().rect();
            rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
        }
    };
    // With Back, next is switched off and back moves to x 0 at its own height; Next does the
    // reverse. NextAndBack touches neither button.
    switch (buttonType) {
    case ButtonType::Back: centre(backButton, nextButton); break;
    case ButtonType::Next: centre(nextButton, backButton); break;
    default: break;
    }
}

void BasicWindowUIPart::SetCloseButton(Callback<void()> closeCallback) {
    if (!closeButton) {
        return;
    }
    // Tested before the move on the next line, which may leave closeCallback empty.
    closeButton->object().SetActive(bool(closeCallback));
    closeButtonCallback = std::move(closeCallback);
}

void BasicWindowUIPart::ReplaceButtons(Callback<void()> onNext, Callback<void()> onBack) {
    if (nextButton) {
        // Listeners add up, so the old ones must go first, or one press would run the actions of
        // both openings.
        nextButton->onClick.RemoveListeners();
        nextButton->onClick.Add(std::move(onNext));
    }
    if (backButton) {
        backButton->onClick.RemoveListeners();
        backButton->onClick.Add(std::move(onBack));
    }
    SetCloseButton({});
}

void BasicWindowUIPart::OnClose() {
    Sound().PlaySeCancel();
    // A copy, since the action may replace or clear the stored callback while it runs.
    const auto close = closeButtonCallback;
    close();
}

void BasicWindowUIPart::SetTitleText(const std::string& text) {
    if (titleText) {
        titleText->SetText(text);
    }
}

void BasicWindowUIPart::SetButtonText(const std::string& nextText, const std::string& backText) {
    if (nextButtonText) {
        nextButtonText->SetText(nextText);
    }
    if (backButtonText) {
        backButtonText->SetText(backText);
    }
}

void BasicWindowUIPart::SetWardSymbol(bool enable, const std::string& symbol) {
    if (wardSymbol) {
        wardSymbol->object().SetActive(enable);
        wardSymbol->SetText(symbol);
    }
}

void BaseInvasionWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts,
                                    Callback<void(bool)> next, Callback<void(bool)> back, Callback<void()> close) {
    invasionInfo = std::move(info);
    uiPartsManager = uiParts;
    nextCallBack = std::move(next);
    backCallBack = std::move(back);
    // The tween is looked up on the window's own object and may be missing, which each use of
    // pageTween below allows for.
    pageTween = GetComponent<Vosk::Tween>();
    canvasGroup = GetComponent<CanvasGroup>();
    if (!basicWindowPart) {
        return;
    }
    if (basicWindowPart->nextButton) {
        // Add appends a listener, so a second Initialize would make one press run the handler
        // twice.
        basicWindowPart->nextButton->onClick.Add(Bind(&BaseInvasionWindow::OnClickNextButton));
    }
    if (basicWindowPart->backButton) {
        basicWindowPart->backButton->onClick.Add(Bind(&BaseInvasionWindow::OnClickBackButton));
    }
    basicWindowPart->SetCloseButton(std::move(close));
}

Ref<SceneObject> BaseInvasionWindow::PartsParent() {
    if (basicWindowPart && basicWindowPart->body) {
        return basicWindowPart->body;
    }
    return object();
}

void BaseInvasionWindow::SetButtonCallback(Callback<void(bool)> next, Callback<void(bool)> back) {
    nextCallBack = std::move(next);
    backCallBack = std::move(back);
}

void BaseInvasionWindow::SetTitleText(const std::string& text) {
    if (basicWindowPart) {
        basicWindowPart->SetTitleText(text);
    }
}

void BaseInvasionWindow::SetButtonText(const std::string& nextText, const std::string& backText) {
    if (basicWindowPart) {
        basicWindowPart->SetButtonText(nextText, backText);
    }
}

void BaseInvasionWindow::SetWardSymbol(bool enable, const std::string& symbol) {
    if (basicWindowPart) {
        basicWindowPart->SetWardSymbol(enable, symbol);
    }
}

void BaseInvasionWindow::SetButtonType(BasicWindowUIPart::ButtonType type) {
    if (basicWindowPart) {
        basicWindowPart->SetButton(type);
    }
}

void BaseInvasionWindow::Open() {
    // Cleared before SetWindow, which may report readiness straight away; cleared afterwards, that
    // report would be lost and the window would go on waiting.
    isReady = false;
    // It must not move while it builds.
    if (pageTween) {
        pageTween->SetEnabled(false);
    }
    SetWindow();
    // On the hub, so that it waits on while this window is still hidden.
    if (uiPartsManager) {
        uiPartsManager->StartRoutine(OpenOperation());
    } else {
        StartRoutine(OpenOperation());
    }
}

Routine BaseInvasionWindow::OpenOperation() {
    co_await Until(Bind([this] { return IsReady(); }));
    if (pageTween) {
        pageTween->SetEnabled(true);
        pageTween->outType = Vosk::Tween::Type::Left;
        pageTween->SetStartIn(isBackIn ? Vosk::Tween::Type::Left : Vosk::Tween::Type::Right);
    }
    HomeUIBase::Open();
}

void BaseInvasionWindow::Close() {
    // A window that has no tween or is not shown has no slide to wait for, so the base closes it
    // at once.
    if (!pageTween || !object().activeInHierarchy()) {
        HomeUIBase::Close();
        return;
    }
    pageTween->callWhenTweenOut = Bind([this] { HomeUIBase::Close(); });
    // A back step has started the slide to the right already; any other end of its mode slides it out to the left.
    if (pageTween->isOn()) {
        pageTween->SetStartOut(Vosk::Tween::Type::Left);
    }
}

// The back key first gives way to a playing animation, then to CheckOpenDialog, and otherwise acts
// as the back button. It calls BackButton directly, so unlike a press it is not held back by a
// slide that is still running.
void BaseInvasionWindow::BackKeyClose() {
    if (uiPartsManager && uiPartsManager->IsAnimPlay()) {
        return;
    }
    if (uiPartsManager && uiPartsManager->CheckOpenDialog()) {
        return;
    }
    HomeUIBase::BackKeyClose();
    BackButton();
}

bool BaseInvasionWindow::IsFinishTween() const {
    return !pageTween || !pageTween->IsActive();
}

void BaseInvasionWindow::OnClickNextButton() {
    if (IsFinishTween()) {
        NextButton();
    }
}

void BaseInvasionWindow::OnClickBackButton() {
    if (IsFinishTween()) {
        BackButton();
    }
}

void BaseInvasionWindow::NextButton() {
    OnNextCallback();
    Sound().PlaySeOk();
}

void BaseInvasionWindow::BackButton() {
    OnBackCallback();
    Sound().PlaySeCancel();
}

void BaseInvasionWindow::OnNextCallback() {
    MoveNext();
}

void BaseInvasionWindow::OnBackCallback() {
    if (pageTween) {
        // The slide starts before MoveBack, as Close looks at isOn to tell whether it still has to
        // start one of its own.
        pageTween->SetStartOut(Vosk::Tween::Type::Right);
    }
    MoveBack();
}

void BaseInvasionWindow::MoveNext() {
    // Copied, as the flow may swap the callbacks through SetButtonCallback while this one runs.
    // The false says that the move is not a back step; MoveBack passes true.
    const auto next = nextCallBack;
    next(false);
}

void BaseInvasionWindow::MoveBack() {
    const auto back = backCallBack;
    back(true);
}

ScreenStack* BaseInvasionWindow::Screens() {
    return PageNavigator::IsExist() ? &PageNavigator::Instance().Screens() : nullptr;
}

bool BaseInvasionWindow::ShowPage(TransitMode mode, Slide slide) {
    // Set before the transit, because OpenOperation picks the side of the slide from it. It is set
    // even when there is no navigator and the result is false.
    SetOpenType(IsBackIn(slide));
    return PageNavigator::IsExist() && PageNavigator::Instance().TransitTo(mode);
}

void BaseInvasionWindow::HideFooter() {
    if (PageNavigator::IsExist() && PageFooter::Existing()) {
        PageNavigator::Instance().SetFooterActive(false);
    }
}

void BaseInvasionWindow::ShowNextEnabled(bool enable, const std::shared_ptr<Sprite>& enabledFace,
                                         const std::shared_ptr<Sprite>& disabledFace) {
    if (!basicWindowPart || !basicWindowPart->nextButton) {
        return;
    }
    const auto image = basicWindowPart->nextButton->GetComponent<Image>();
    // A picture is used only when the button has an Image and the face for this state is set. With
    // enable false and no disabledFace, for instance, the button gets the locked look instead.
    if (const auto& face = enable ? enabledFace : disabledFace; image && face) {
        image->SetSprite(face);
    } else {
        basicWindowPart->nextButton->SetLooksDisabled(!enable);
    }
}

} // namespace drevan
