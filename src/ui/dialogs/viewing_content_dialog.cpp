/*
 * Shows a titled window around any scene object that the caller supplies. `SetViewContent` puts a
 * copy of the object into the window, and the builders set the buttons and then meet in
 * `CreateDialog`, which opens the dialog and sets its title and click handling. The content and
 * the builders do not touch each other's members, so either may come first.
 */
#include "ui/dialogs/viewing_content_dialog.h"

#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "ui/widgets/common_sprite_link.h"

namespace drevan {

SCHEMA(ViewingContentDialog, FIELDS(_dialogRect, _objectPoint), OPTIONAL_FIELDS(_bgWindow));

void ViewingContentDialog::SetSize(DialogSizeType sizeType) {
    // A size type for which `WindowSize` has no value leaves the window as it is.
    if (const auto size = WindowSize(sizeType)) {
        _dialogRect->SetSizeDelta(*size);
    }
}

void ViewingContentDialog::SetWindowStyle(WindowStyle style) {
    if (_bgWindow) {
        // `Common` takes the first sprite name and any other style the second. A layout without
        // `_bgWindow` has nothing to restyle and skips this.
        CommonSpriteLink::Load(std::string(NameWindowStyle[style == WindowStyle::Common ? 0 : 1]), _bgWindow);
    }
}

Ref<SceneObject> ViewingContentDialog::SetViewContent(Ref<SceneObject> contentTemplate) {
    // The caller keeps the template and gets the copy back to fill. Nothing here removes earlier
    // content, so a second call puts another object at the same point.
    const Ref<SceneObject> content = Instantiate(contentTemplate, _objectPoint->object());
    // The copy may bring a position from its template, and zero sets it right on `_objectPoint`.
    content->SetLocalPosition(Vec3(0));
    return content;
}

void ViewingContentDialog::CreateCloseDialog(const std::string& title, const std::string& buttonText, OnClick onClick,
                                             bool resize, bool isClose) {
    UseButtons(buttonText);
    CreateDialog(title, std::move(onClick), resize, isClose);
}

void ViewingContentDialog::CreateCloseDialog(const std::string& title, OnClick onClick, bool resize, bool isClose) {
    CreateCloseDialog(title, Localize("HO_BTN_04"), std::move(onClick), resize, isClose);
}

void ViewingContentDialog::CreateYesNoDialog(const std::string& title, const std::string& leftButtonText,
                                             const std::string& rightButtonText, OnClick onClick, bool resize,
                                             bool isClose) {
    UseButtons(leftButtonText, rightButtonText);
    CreateDialog(title, std::move(onClick), resize, isClose);
}

void ViewingContentDialog::CreateYesNoDialog(const std::string& title, OnClick onClick, bool resize, bool isClose) {
    CreateYesNoDialog(title, kFixedNo, kFixedYes, std::move(onClick), resize, isClose);
}

void ViewingContentDialog::CreateYesNoCloseDialog(const std::string& title, const std::string& leftButtonText,
                                                  const std::string& centerButtonText,
                                                  const std::string& rightButtonText, OnClick onClick, bool resize,
                                                  bool isClose) {
    UseButtons(leftButtonText, centerButtonText, rightButtonText);
    CreateDialog(title, std::move(onClick), resize, isClose);
}

void ViewingContentDialog::CreateYesNoCloseDialog(const std::string& title, OnClick onClick, bool resize,
                                                  bool isClose) {
    // From left to right these are the close text and then the two answers, in the order in which
    // `UseButtons` takes them.
    CreateYesNoCloseDialog(title, Localize("HO_BTN_04"), Localize("HO_BTN_02"), Localize("HO_BTN_01"),
                           std::move(onClick), resize, isClose);
}

void ViewingContentDialog::CreateDialog(const std::string& title, OnClick onClick, bool /*resize*/, bool isClose) {
    Open();
    ShowTitle(title);
    // Comes after `ShowTitle` and applies at each build, so an alignment given to the title
    // earlier does not last.
    _title->SetAlign(TextAlign::Center);
    _onClickCallBack = std::move(onClick);
    _isClickClose = isClose;
    // The buttons chosen by the builder are shown last. A direct call of `CreateDialog` keeps
    // those from the previous use.
    ChangeButtonActive();
}

} // namespace drevan
