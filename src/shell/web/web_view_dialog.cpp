#include "shell/web/web_view_dialog.h"

#include "data/text/localize.h"
#include "engine/animation/tweener.h"
#include "engine/device/screen.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/web/web_view_call_back.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/dialog_sounds.h"

namespace drevan {
namespace {

/// Kept free beside the page, and beside the frame, of the large size.
constexpr float MARGINE_COMMON_BG = 40, MARGINE_SCREEN = 10;

struct Sizes {
    Vec2 frame;
    Vec2 page;
};

std::optional<Sizes> SizesOf(DialogSizeType sizeType, float maxWidth) {
    switch (sizeType) {
    case DialogSizeType::S: return Sizes{{600, 414}, {400, 500}};
    case DialogSizeType::M: return Sizes{{600, 620}, {500, 600}};
    case DialogSizeType::L: return Sizes{{maxWidth, 1200}, {maxWidth - MARGINE_COMMON_BG, 952}};
    case DialogSizeType::GDPR: return Sizes{{600, 1200}, {590, 800}};
    default: return std::nullopt;
    }
}

} // namespace

SCHEMA(WebViewDialogBase, FIELDS(_dialogRect, _whiteObj), OPTIONAL_FIELDS(_tweenAlpha));
SCHEMA(WebViewDialog, FIELDS(_title, _closeObjButton, _yesObjButton, _noObjButton));

float WebViewDialogBase::MaxWidth() const {
    const auto canvas = object().GetComponentAbove<Canvas>();
    return canvas ? std::floor(canvas->object().rect()->width() - MARGINE_SCREEN) : float(Screen::width());
}

void WebViewDialogBase::SetSize(DialogSizeType sizeType) {
    if (const auto sizes = SizesOf(sizeType, MaxWidth())) {
        _dialogRect->SetSize(sizes->frame);
    }
}

void WebViewDialogBase::SetWebViewData(std::string url, DialogSizeType sizeType) {
    _url = std::move(url);
    if (const auto sizes = SizesOf(sizeType, MaxWidth())) {
        _size = sizes->page;
        // The well's one-unit border stands two pixels clear of the page: right against it, the page would cover
        // it wherever a unit is less than a pixel and the page's edge falls between pixels.
        const auto canvas = object().GetComponentAbove<Canvas>();
        const float pixelsPerUnit = canvas ? canvas->scale() : 1.0f;
        _whiteObj->SetSize(_size + Vec2(2 + 4 / pixelsPerUnit));
    }
}

void WebViewDialogBase::Open() {
    DialogSounds::PlayOpen();
    object().SetActive(true);
    OpenPage(_url);
    if (_tweenAlpha) {
        _tweenAlpha->Restart();
    }
}

void WebViewDialogBase::OpenPage(const std::string& url) {
    _webView = std::make_shared<WebViewAutoVisibleCallBack>(Bind([this] {
        // The page is gone, and the view may be showing the next dialog's by the time this one has faded.
        _webView = nullptr;
        Close();
    }));
    _webView->OpenURL(url, _size.x, _size.y);
}

void WebViewDialogBase::Close() {
    if (_webView) {
        CloseWebviewURL();
        return;
    }
    if (isClosing()) {
        return;
    }
    SetClosing(true);
    if (!_tweenAlpha) {
        CloseWebview();
        return;
    }
    _tweenAlpha->onFinished.Add(Bind(&WebViewDialogBase::CloseWebview));
    _tweenAlpha->ResetToEnd();
    _tweenAlpha->PlayReverse();
}

void WebViewDialogBase::CloseWebviewURL() {
    if (const auto page = std::exchange(_webView, nullptr)) {
        page->CloseURL();
    }
}

void WebViewDialogBase::CloseWebview() {
    CloseWebviewURL();
    WebViewDialogManager::CloseDialog(*this);
    Destroy(object());
}

void WebViewDialogBase::OnDestroy() {
    // The view outlives the scene, so a dialog that goes with its scene must take its page along.
    SetClosing(true);
    CloseWebviewURL();
}

void WebViewDialogBase::Answer(ClickType button) {
    if (isClosing()) {
        return;
    }
    DialogSounds::PlayClose();
    // The page goes first, because the callback may open another in the same view.
    if (button != ClickType::Yes || _isClickClose) {
        CloseWebviewURL();
    }
    _onClickCallBack(int(button));
}

void WebViewDialog::CreateCloseDialog(const std::string& title, const std::string& buttonText, OnClick onClick,
                                      bool isClose) {
    _closeObjButton.buttonText->SetText(buttonText.empty() ? Localize("HO_BTN_04") : buttonText);
    _buttonMode = ButtonMode::Close;
    CreateDialog(title, std::move(onClick), isClose);
}

void WebViewDialog::CreateYesNoDialog(const std::string& title, const std::string& leftButtonText,
                                      const std::string& rightButtonText, OnClick onClick, bool isClose) {
    _noObjButton.buttonText->SetText(leftButtonText.empty() ? "いいえ" : leftButtonText);
    _yesObjButton.buttonText->SetText(rightButtonText.empty() ? "はい" : rightButtonText);
    _buttonMode = ButtonMode::YesNo;
    CreateDialog(title, std::move(onClick), isClose);
}

void WebViewDialog::CreateDialog(const std::string& title, OnClick onClick, bool isClose) {
    Open();
    _title->SetText(title);
    _onClickCallBack = std::move(onClick);
    _isClickClose = isClose;
    ChangeButtonActive();
}

void WebViewDialog::ChangeButtonActive() {
    if (_buttonMode != ButtonMode::NoButton) {
        _closeObjButton.obj->SetActive(_buttonMode != ButtonMode::YesNo);
        _noObjButton.obj->SetActive(_buttonMode != ButtonMode::Close);
        _yesObjButton.obj->SetActive(_buttonMode != ButtonMode::Close);
    }
}

} // namespace drevan
