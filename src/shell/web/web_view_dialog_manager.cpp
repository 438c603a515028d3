/*
 * Makes web page dialogs from templates and enters them in the list of open dialogs. The Create
 * functions share one helper, which copies a dialog, sizes it and lists it; the dialog's own
 * Create method then opens the page and takes over the caller's callback. Questions about the top
 * dialog and the back key go to OpenDialogs, so no second list is kept here.
 */
#include "shell/web/web_view_dialog_manager.h"

#include "api/addresses.h"
#include "api/boot_info.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "shell/web/web_view_gdpr_dialog.h"
#include "ui/pages/open_dialogs.h"

namespace drevan::WebViewDialogManager {
namespace {

constexpr std::string_view DialogPath = "shell/web/dialogs";

/// Holds an inactive template of each kind of dialog. The open ones lie on the web pages' layer of the open dialogs,
/// in the order of opening, which is also the order of drawing.
struct DialogTemplates : Service {
    Ref<SceneObject> _dialogManagerObj;
};

template <class T>
Ref<T> CreateDialog(const std::string& url, DialogSizeType sizeType) {
    DialogTemplates& templates = GetService<DialogTemplates>();
    // Loads the tree on first use, and again whenever the reference is found empty.
    if (!templates._dialogManagerObj) {
        templates._dialogManagerObj = Resources::Load<ObjectTemplate>(DialogPath)->Instantiate();
    }
    // The copy gets its parent at once, because SetSize and SetWebViewData look for a canvas above
    // the dialog to work out the widths.
    const Ref<T> dialog =
        Instantiate(templates._dialogManagerObj->GetComponentInTree<T>(Include::Inactive), templates._dialogManagerObj);
    dialog->object().SetActive(true);
    dialog->SetSize(sizeType);
    // Stores the address and page size that Open uses, so it must come before the dialog's own
    // Create method.
    dialog->SetWebViewData(url, sizeType);
    OpenDialogs::Get().WebPages().Add(dialog);
    return dialog;
}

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
    // The order of the captions changes here: the dialog takes the left button first, which is no,
    // while this function takes yes first.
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
    return OpenDialogs::Get().TopWebPage([](DialogBase&) { return true; }).As<WebViewDialogBase>();
}

bool IsOpenDialog() {
    return bool(GetActiveDialog());
}

bool CheckCloseDialog() {
    const auto dialog = OpenDialogs::Get().WebPageForBackKey();
    if (dialog) {
        // Each kind of dialog answers in its own way: the consent dialog runs its back callback
        // before it closes.
        dialog->BackKeyClose();
    }
    return bool(dialog);
}

// WebViewDialogBase::CloseWebview calls this just before it destroys the dialog's object, so the
// entry is removed while the dialog still exists.
void CloseDialog(WebViewDialogBase& dialog) {
    OpenDialogs::Get().WebPages().Remove(dialog);
}

} // namespace drevan::WebViewDialogManager
