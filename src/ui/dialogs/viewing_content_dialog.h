/*
 * Declares a dialog whose body comes from the caller. One of the builders sets the title, the
 * buttons and the click callback, and `SetViewContent` hands back the copy that the caller fills.
 * Title alignment belongs after the builder call, or it is lost.
 */
#pragma once

#include "ui/dialogs/answer_dialog.h"
#include "ui/dialogs/dialog_manager.h"

namespace drevan {

/// A window around any piece of interface. Its builders are those of `FlexibleDialog`, less the message.
class ViewingContentDialog : public AnswerDialog {
public:
    NESTED_ENUM(WindowStyle, Common, Home, Max);
    // One name for each style before `Max`, in the order of the enum: `Common` is entry 0, `Home`
    // entry 1. A new style needs a name here too.
    static constexpr std::array<std::string_view, 2> NameWindowStyle{"dialog_common", "ui07012_WindowS"};

    void SetSize(DialogSizeType sizeType);
    /// A builder centres the title again.
    void SetTextAnchor(TextAlign anchor) { _title->SetAlign(anchor); }
    void SetTitleTextFontSize(int fontSize) { _title->SetFontSize(fontSize); }
    void SetWindowStyle(WindowStyle style);
    /// Puts a copy of the template in the window, for the caller to fill.
    Ref<SceneObject> SetViewContent(Ref<SceneObject> contentTemplate);

    void CreateCloseDialog(const std::string& title, const std::string& buttonText, OnClick onClick,
                           bool resize = false, bool isClose = true);
    // The callback may be left out here; the yes/no builders below need one passed.
    void CreateCloseDialog(const std::string& title, OnClick onClick = {}, bool resize = false, bool isClose = true);
    void CreateYesNoDialog(const std::string& title, const std::string& leftButtonText,
                           const std::string& rightButtonText, OnClick onClick, bool resize = false,
                           bool isClose = true);
    void CreateYesNoDialog(const std::string& title, OnClick onClick, bool resize = false, bool isClose = true);
    // The labels run left, centre, right. All are strings, so two swapped by mistake still
    // compile.
    void CreateYesNoCloseDialog(const std::string& title, const std::string& leftButtonText,
                                const std::string& centerButtonText, const std::string& rightButtonText,
                                OnClick onClick, bool resize = false, bool isClose = true);
    void CreateYesNoCloseDialog(const std::string& title, OnClick onClick, bool resize = false, bool isClose = true);
    void CreateDialog(const std::string& title, OnClick onClick, bool resize = false, bool isClose = true);

private:
    COMPONENT(ViewingContentDialog, AnswerDialog);

    Ref<UiRect> _dialogRect;
    Ref<Image> _bgWindow;
    Ref<UiRect> _objectPoint;
};

} // namespace drevan
