#pragma once

#include "engine/core/function_ref.h"
#include "engine/scene/single_component.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/feature_dialogs.h"

#include <vector>

namespace drevan {

class FlexibleDialog;
class ImageDialog;
class ViewingContentDialog;

/// Holds the open dialogs on three canvases above every scene. It is made on first need and lasts for the run. Its
/// dialogs lie on the system's layer of the open dialogs (`OpenDialogs::System()`), which says what the back key
/// reaches.
///
/// A factory returns a dialog that is shown and listed; the caller then fills and opens it.
class DialogManager : public SingleComponent<DialogManager>, public FeatureDialogs {
public:
    using Categorize = DialogBase::Categorize;

    static constexpr std::string_view DialogPath = "Prefabs/Dialog/FlexibleDialog";

    static DialogManager& CreateDialogManager();

    static Ref<FlexibleDialog> CreateDialog(DialogSizeType sizeType = DialogSizeType::M);
    /// Above the transition cover and the download panel, and within reach of the back key during a download.
    static Ref<FlexibleDialog> CreateErrorDialog(DialogSizeType sizeType = DialogSizeType::M);
    static Ref<ImageDialog> CreateImageDialog(DialogSizeType sizeType);
    static Ref<ViewingContentDialog> CreateViewingContentDialog();

    // Opened, untitled dialogs from keys of the string table.
    static Ref<FlexibleDialog> CreateDialogDefault(std::string_view messageTag, std::string_view closeButtonTag,
                                                   Callback<void()> callback, DialogSizeType sizeType);
    static Ref<FlexibleDialog> CreateDialogDefault(std::string_view messageTag, std::string_view leftButtonTag,
                                                   std::string_view rightButtonTag, Callback<void(int)> callback,
                                                   DialogSizeType sizeType);
    static Ref<ViewingContentDialog> CreateDialogViewingContent(std::string_view closeButtonTag,
                                                                Callback<void()> callback, DialogSizeType sizeType);

    /// The topmost shown dialog, or none. Places within the canvases are compared, not the canvases themselves.
    static Ref<DialogBase> GetActiveDialog();
    static Ref<DialogBase> GetActiveDialog(Categorize categorize);
    static Ref<DialogBase> GetActiveDialog(FunctionRef<bool(DialogBase&)> condition);
    static bool IsOpenDialog() { return bool(GetActiveDialog()); }
    /// Gives the back key to the topmost dialog, which does nothing with it while it fades out. False when there is
    /// none.
    static bool CheckCloseDialog();
    static bool CheckCloseDialog(Categorize categorize);
    /// Destroys every dialog, with no callback, sound or fade.
    static void AllCloseDialog();

    /// In the order of opening, hidden ones included.
    const std::vector<Ref<DialogBase>>& DialogList() const;
    bool isActiveDialog(Ref<DialogBase> dialog) const;
    /// Destroys the dialog, with no callback, sound or fade.
    void CloseDialog(DialogBase& dialog);

    /// Shows and lists a copy of a template whose root carries a dialog.
    Ref<DialogBase> Place(Ref<SceneObject> dialogTemplate, Layer layer = Layer::Normal, Fit fit = Fit::AsAuthored);

private:
    COMPONENT(DialogManager, SingleComponent<DialogManager>);
    static Ref<FlexibleDialog> CreateFlexible(DialogSizeType sizeType, Layer layer);

    Ref<SceneObject> _flexibleDialogTemplate;
    Ref<SceneObject> _imageDialogTemplate;
    Ref<SceneObject> _viewingContentDialogTemplate;
    Ref<SceneObject> _canvas;
    Ref<SceneObject> _fixedCanvas;
    Ref<SceneObject> _errorCanvas;
};

} // namespace drevan
