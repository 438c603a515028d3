#pragma once

#include <optional>

#include "ui/dialogs/answer_dialog.h"
#include "ui/dialogs/dialog_manager.h"

namespace drevan {

class Row;

/// The general text dialog. Get one from `DialogManager::CreateDialog`, then call one builder, which opens it.
///
/// In the builders `isClose` says whether yes closes the dialog; `resize` has no effect.
class FlexibleDialog : public AnswerDialog {
public:
    void SetSize(DialogSizeType sizeType);
    /// A builder centres the title again. A message with no title above it stands in the middle of its room whatever
    /// the anchor's row, as it is then all that the window holds.
    void SetTextAnchor(TextAlign anchor);
    /// These replace the close callback with `ResetFontSize`.
    void SetTitleTextFontSize(int fontSize);
    void SetMessageTextFontSize(int fontSize);
    void ResetFontSize();
    /// The message's angle brackets are shown as they stand, not read as tags: for a message that holds what a player
    /// typed.
    void SetMessagePlain();

    void CreateCloseDialog(const std::string& title, const std::string& message, const std::string& buttonText,
                           OnClick onClick, bool resize = false, bool isClose = true);
    void CreateCloseDialog(const std::string& title, const std::string& message, OnClick onClick = {},
                           bool resize = false, bool isClose = true);
    /// Only code closes this one.
    void CreateNoBtnCloseDialog(const std::string& title, const std::string& message, bool resize = false,
                                bool isClose = true);
    void CreateYesNoDialog(const std::string& title, const std::string& message, const std::string& leftButtonText,
                           const std::string& rightButtonText, OnClick onClick, bool resize = false,
                           bool isClose = true);
    void CreateYesNoDialog(const std::string& title, const std::string& message, OnClick onClick, bool resize = false,
                           bool isClose = true);
    void CreateYesNoCloseDialog(const std::string& title, const std::string& message, const std::string& leftButtonText,
                                const std::string& centerButtonText, const std::string& rightButtonText,
                                OnClick onClick, bool resize = false, bool isClose = true);
    void CreateYesNoCloseDialog(const std::string& title, const std::string& message, OnClick onClick,
                                bool resize = false, bool isClose = true);
    /// With the buttons that it has.
    void CreateDialog(const std::string& title, const std::string& message, OnClick onClick, bool resize = false,
                      bool isClose = true);

private:
    COMPONENT(FlexibleDialog, AnswerDialog);
    void ChangeFontSize(Text& label, int& original, int fontSize);
    void ArrangeButtons();
    void PlaceMark(bool untitled);

    Ref<UiRect> _dialogRect;
    Ref<Text> _message;
    /// A glyph over a short centred message without a title; the message steps down to stand under it.
    Ref<SceneObject> _mark;
    Ref<Row> _buttonLayoutGroup;
    float _doubleButtonsSpcase = 0;
    float _tripleButtonsSpcase = 0;
    /// The message's anchor as asked; the template's while none was.
    std::optional<TextAlign> _messageAnchor;
    /// The message's place in the template, from its lower left corner to its upper right.
    std::optional<std::pair<Vec2, Vec2>> _messagePlace;

    /// The sizes before the first change; 0 while unchanged.
    int _titleFontSize = 0;
    int _messageFontSize = 0;
};

} // namespace drevan
