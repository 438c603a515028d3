#pragma once

#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/dialog_button.h"

namespace drevan {

class Tweener;
class WebViewCallBack;

/// The frame around a web page. At a press the page goes at once, and the frame fades out after it.
class WebViewDialogBase : public DialogBase {
public:
    /// Gets a `ClickType`.
    using OnClick = Callback<void(int)>;

    void SetSize(DialogSizeType sizeType);
    void SetWebViewData(std::string url, DialogSizeType sizeType);

    void Open() override;
    void Close() override;
    /// Closes page and dialog at once.
    void CloseWebview();
    /// Closes the page, which in turn closes the dialog.
    void CloseWebviewURL();

    void onClickClose() override { Answer(ClickType::Close); }
    void onClickNo() override { Answer(ClickType::No); }
    void onClickYes() override { Answer(ClickType::Yes); }

protected:
    void OpenPage(const std::string& url);

    OnClick _onClickCallBack;
    /// Whether yes closes the page too.
    bool _isClickClose = true;

private:
    COMPONENT(WebViewDialogBase, DialogBase);
    void OnDestroy() override;
    void Answer(ClickType button);
    float MaxWidth() const;

    Ref<UiRect> _dialogRect;
    /// Behind the page, and a little larger.
    Ref<UiRect> _whiteObj;
    Ref<Tweener> _tweenAlpha;
    /// While the page is open.
    std::shared_ptr<WebViewCallBack> _webView;
    std::string _url;
    Vec2 _size{0};
};

/// A web page under a title, with a close button or with no and yes.
class WebViewDialog : public WebViewDialogBase {
public:
    // An empty caption stands for the usual one.
    void CreateCloseDialog(const std::string& title, const std::string& buttonText, OnClick onClick,
                           bool isClose = true);
    void CreateYesNoDialog(const std::string& title, const std::string& leftButtonText,
                           const std::string& rightButtonText, OnClick onClick, bool isClose = true);
    void CreateDialog(const std::string& title, OnClick onClick, bool isClose);

private:
    COMPONENT(WebViewDialog, WebViewDialogBase);
    void ChangeButtonActive();

    Ref<Text> _title;
    DialogButton _closeObjButton;
    DialogButton _yesObjButton;
    DialogButton _noObjButton;
};

} // namespace drevan
