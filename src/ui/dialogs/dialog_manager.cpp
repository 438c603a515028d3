/*
 * Makes dialogs from templates, puts them on one of three canvases and finds or destroys them
 * later. Every factory goes through `Place`, which copies the template and lists the copy in
 * `OpenDialogs::System()`. That list is the state that the queries, the back key and the closing
 * methods share. The first factory call builds the manager itself; the static queries and
 * `AllCloseDialog` do not. A dialog that closes itself comes back through `DialogBase::Release`,
 * which ends in `CloseDialog`.
 */
#include "ui/dialogs/dialog_manager.h"

#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/ui_rect.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/dialogs/image_dialog.h"
#include "ui/dialogs/viewing_content_dialog.h"
#include "ui/pages/open_dialogs.h"

namespace drevan {
namespace {

Ref<SceneObject> LoadTemplate(std::string_view path) {
    const auto layout = Resources::Load<ObjectTemplate>(path);
    // Throws for a missing layout, so the callers go on without a test of their own.
    if (!layout) {
        throw Fault("there is no dialog layout " + std::string(path));
    }
    return layout->root();
}

bool GiveBackKey(Ref<DialogBase> dialog) {
    if (!dialog) {
        return false;
    }
    // A closing dialog ignores the key, but the result is still true, which tells the caller that
    // a dialog was there to take it.
    if (!dialog->isClosing()) {
        dialog->BackKeyClose();
    }
    return true;
}

} // namespace

SCHEMA(DialogManager, FIELDS(_flexibleDialogTemplate, _imageDialogTemplate, _viewingContentDialogTemplate, _canvas,
                             _fixedCanvas, _errorCanvas));

DialogManager& DialogManager::CreateDialogManager() {
    // The manager is itself made from a layout, once. It is kept across scenes because its
    // canvases are the parents of the dialogs.
    if (!IsExist()) {
        Scenes::KeepAcrossScenes(*Instantiate(LoadTemplate(DialogPath)));
    }
    return Instance();
}

Ref<DialogBase> DialogManager::Place(Ref<SceneObject> dialogTemplate, Layer layer, Fit fit) {
    const auto parent = layer == Layer::Error ? _errorCanvas : layer == Layer::Fixed ? _fixedCanvas : _canvas;
    const Ref<DialogBase> dialog = Instantiate(dialogTemplate->GetComponent<DialogBase>(), parent);
    SceneObject& root = dialog->object();
    // The copy goes to the canvas's origin at a scale of 1, whatever the template holds;
    // `AsAuthored` then changes nothing more.
    root.SetLocalPosition(Vec3(0));
    root.SetLocalScale(Vec3(1));
    if (fit == Fit::NoSizeDelta) {
        root.rect()->SetSizeDelta(Vec2(0));
    } else if (fit == Fit::NoOffsets) {
        root.rect()->SetOffsets(Vec2(0), Vec2(0));
    }
    root.SetActive(true);
    // Listed before the caller fills it, so `isActiveDialog` holds from here until `CloseDialog`
    // or `AllCloseDialog`.
    OpenDialogs::Get().System().Add(dialog);
    return dialog;
}

Ref<DialogBase> FeatureDialogs::PlaceResource(std::string_view path, Fit fit, Layer layer) {
    return DialogManager::CreateDialogManager().Place(LoadTemplate(path), layer, fit);
}

Ref<FlexibleDialog> DialogManager::CreateFlexible(DialogSizeType sizeType, Layer layer) {
    DialogManager& manager = CreateDialogManager();
    // Needs the template's root to carry a `FlexibleDialog`.
    const auto dialog = manager.Place(manager._flexibleDialogTemplate, layer).As<FlexibleDialog>();
    dialog->SetSize(sizeType);
    return dialog;
}

Ref<FlexibleDialog> DialogManager::CreateDialog(DialogSizeType sizeType) {
    return CreateFlexible(sizeType, Layer::Normal);
}

Ref<FlexibleDialog> DialogManager::CreateErrorDialog(DialogSizeType sizeType) {
    const auto dialog = CreateFlexible(sizeType, Layer::Error);
    // A dialog is `General` by default; this lets the overloads that take a category find an error
    // dialog, even one that lies beneath a general dialog.
    dialog->SetCategorize(Categorize::Error);
    return dialog;
}

Ref<ImageDialog> DialogManager::CreateImageDialog(DialogSizeType sizeType) {
    DialogManager& manager = CreateDialogManager();
    const auto dialog = manager.Place(manager._imageDialogTemplate).As<ImageDialog>();
    dialog->SetSize(sizeType);
    return dialog;
}

Ref<ViewingContentDialog> DialogManager::CreateViewingContentDialog() {
    DialogManager& manager = CreateDialogManager();
    return manager.Place(manager._viewingContentDialogTemplate).As<ViewingContentDialog>();
}

Ref<FlexibleDialog> DialogManager::CreateDialogDefault(std::string_view messageTag, std::string_view closeButtonTag,
                                                       Callback<void()> callback, DialogSizeType sizeType) {
    const auto dialog = CreateDialog(sizeType);
    dialog->SetTextAnchor(TextAlign::Center);
    // The index is dropped, since a single button leaves nothing to tell apart.
    dialog->CreateCloseDialog("", Localize(messageTag), Localize(closeButtonTag), [callback](int) { callback(); });
    return dialog;
}

Ref<FlexibleDialog> DialogManager::CreateDialogDefault(std::string_view messageTag, std::string_view leftButtonTag,
                                                       std::string_view rightButtonTag, Callback<void(int)> callback,
                                                       DialogSizeType sizeType) {
    const auto dialog = CreateDialog(sizeType);
    dialog->SetTextAnchor(TextAlign::Center);
    // The callback gets the index as it is: 0 for yes and 1 for no.
    dialog->CreateYesNoDialog("", Localize(messageTag), Localize(leftButtonTag), Localize(rightButtonTag),
                              std::move(callback));
    return dialog;
}

Ref<ViewingContentDialog> DialogManager::CreateDialogViewingContent(std::string_view closeButtonTag,
                                                                    Callback<void()> callback,
                                                                    DialogSizeType sizeType) {
    const auto dialog = CreateViewingContentDialog();
    dialog->SetSize(sizeType);
    dialog->CreateCloseDialog("", Localize(closeButtonTag), [callback](int) { callback(); });
    return dialog;
}

Ref<DialogBase> DialogManager::GetActiveDialog() {
    return GetActiveDialog([](DialogBase&) { return true; });
}

Ref<DialogBase> DialogManager::GetActiveDialog(Categorize categorize) {
    return GetActiveDialog([categorize](DialogBase& dialog) { return dialog.IsCategorize(categorize); });
}

Ref<DialogBase> DialogManager::GetActiveDialog(FunctionRef<bool(DialogBase&)> condition) {
    // Asking does not build the manager: before the first dialog the answer is none.
    if (!IsExist()) {
        return nullptr;
    }
    return OpenDialogs::Get().TopSystem(condition);
}

bool DialogManager::CheckCloseDialog() {
    return GiveBackKey(GetActiveDialog());
}

bool DialogManager::CheckCloseDialog(Categorize categorize) {
    return GiveBackKey(GetActiveDialog(categorize));
}

void DialogManager::AllCloseDialog() {
    if (!IsExist()) {
        return;
    }
    for (const auto& dialog : OpenDialogs::Get().System().TakeAll()) {
        if (dialog) {
            Destroy(dialog->object());
        }
    }
}

const std::vector<Ref<DialogBase>>& DialogManager::DialogList() const {
    return OpenDialogs::Get().System().entries();
}

bool DialogManager::isActiveDialog(Ref<DialogBase> dialog) const {
    // A null dialog gives false before it is dereferenced. A hidden dialog still counts, as the
    // list decides and not the visibility.
    return dialog && OpenDialogs::Get().System().Contains(*dialog);
}

void DialogManager::CloseDialog(DialogBase& dialog) {
    // Off the list before it is destroyed, so that no query can return a dialog that is going.
    OpenDialogs::Get().System().Remove(dialog);
    OpenDialogs::Get().NoteSystemDialogGone();
    Destroy(dialog.object());
}

} // namespace drevan
