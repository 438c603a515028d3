#include "shell/web/web_view_dialog_manager.h"

#include "api/addresses.h"
#include "api/boot_info.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "shell/web/web_view_gdpr_dialog.h"
#include "ui/pages/dialog_layer.h"
#include "ui/web/web_dialog_link.h"

namespace drevan::WebViewDialogManager {
namespace {

constexpr std::string_view DialogPath = "shell/web/dialogs";

struct OpenDialogs : Service {
    /// Holds an inactive template of each kind of dialog.
    Ref<SceneObject> _dialogManagerObj;
    /// In the order of opening, which is also the order of drawing; the back key reaches the topmost shown.
    DialogLayer<WebViewDialogBase> _listDialog;
};

template <class T>
Ref<T> CreateDialog(const std::string& url, DialogSizeType sizeType) {
    OpenDialogs& open = GetService<OpenDialogs>();
    if (!open._dialogManagerObj) {
        open._dialogManagerObj = Resources::Load<ObjectTemplate>(DialogPath)->Instantiate();
    }
    const Ref<T> dialog =
        Instantiate(open._dialogManagerObj->GetComponentInTree<T>(Include::Inactive), open._dialogManagerObj);
    dialog->object().SetActive(true);
    dialog->SetSize(sizeType);
    dialog->SetWebViewData(url, sizeType);
    open._listDialog.Add(dialog);
    return dialog;
}

/// Tells the ui's pages of the dialogs on this list.
class OpenWebDialogLink final : public WebDialogLink {
public:
    bool IsOpenDialog() const override { return WebViewDialogManager::IsOpenDialog(); }
    bool CheckCloseDialog() override { return WebViewDialogManager::CheckCloseDialog(); }
};

const WebDialogLink::Maker pages{
    []() -> std::unique_ptr<WebDialogLink> { return std::make_unique<OpenWebDialogLink>(); }};

} // namespace

Ref<WebViewDialog> CreateCloseDialog(const std::string& url, DialogSizeType sizeType, const std::string& title,
                                     const std::string& closeText, OnClick clickCallback) {
    const auto dialog = CreateDialog<WebViewDialog>(url, sizeType);
    dialog->CreateCloseDialog(title, closeText, std::move(clickCallback));
    return dialog;
}

Ref<WebViewDialog> CreateYesNoDialog(const std::string& url, DialogSizeType sizeType, const std::string& title,
                                     const std::string& yesText, const std::string& noText, OnClick clickCallback) {
    const auto dialog = CreateDialog<WebViewDialog>(url, sizeType);
    dialog->CreateYesNoDialog(title, noText, yesText, std::move(clickCallback));
    return dialog;
}

Ref<WebViewGDPRDialog> CreateGDPRDialog(const std::string& url, OnClick clickCallback, Callback<void()> backCallback) {
    const auto dialog = CreateDialog<WebViewGDPRDialog>(url, DialogSizeType::GDPR);
    dialog->CreateDialog(std::move(clickCallback), std::move(backCallback));
    return dialog;
}

void OpenNewsDetail(const std::string& hash, OnClick callback) {
    CreateCloseDialog(QvApi::MakeWebViewURL("info/view/detail/", hash), DialogSizeType::L, "", "", std::move(callback));
}

void OpenPopup(const std::string& title, const std::string& hash, OnClick callback) {
    CreateCloseDialog(QvApi::MakeWebViewURL("info/view/popupDetail/", hash), DialogSizeType::L, title, "",
                      std::move(callback));
}

void OpenGDPR(OnClick callback, Callback<void()> back) {
    CreateGDPRDialog(BootInfo::Get().gdprManager->GetSummary().webviewUrl, std::move(callback), std::move(back));
}

Ref<WebViewDialogBase> GetActiveDialog() {
    auto& open = GetService<OpenDialogs>()._listDialog;
    open.Prune();
    return open.Newest([](WebViewDialogBase& dialog) { return dialog.object().active(); });
}

bool IsOpenDialog() {
    return bool(GetActiveDialog());
}

bool CheckCloseDialog() {
    const auto dialog = GetActiveDialog();
    if (dialog) {
        dialog->BackKeyClose();
    }
    return bool(dialog);
}

void CloseDialog(WebViewDialogBase& dialog) {
    GetService<OpenDialogs>()._listDialog.Remove(dialog);
}

} // namespace drevan::WebViewDialogManager
