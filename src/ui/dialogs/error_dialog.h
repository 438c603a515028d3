#pragma once

#include "ui/dialogs/answer_dialog.h"

namespace drevan {

class ClipPlayer;
class ScreenScaler;
struct AnimationClip;

/// A text dialog that stands in a screen's own layout. It plays clips in place of the sound and the fade, is sized in
/// fractions of its parent, and only hides when it closes.
class ErrorDialog : public AnswerDialog {
public:
    void Open() override;
    void Close() override;

    void SetSize(DialogSizeType sizeType);
    void SetTextAnchor(TextAlign anchor);

    // With `resize`, the window is refitted and centred a frame later.
    void CreateCloseDialog(const std::string& title, const std::string& message, const std::string& buttonText,
                           OnClick onClick, bool resize);
    void CreateCloseDialog(const std::string& title, const std::string& message, OnClick onClick, bool resize);
    void CreateYesNoDialog(const std::string& title, const std::string& message, const std::string& leftButtonText,
                           const std::string& rightButtonText, OnClick onClick, bool resize);
    void CreateYesNoDialog(const std::string& title, const std::string& message, OnClick onClick, bool resize);
    void CreateDialog(const std::string& title, const std::string& message, OnClick onClick, bool resize);

    void OnFrame() override;

private:
    COMPONENT(ErrorDialog, AnswerDialog);
    void PlayClip(const AnimationClip* clip);
    Routine Refit();

    /// Without one there is no refit.
    Ref<ScreenScaler> _scaler;
    Ref<UiRect> _dialogRect;
    Ref<UiRect> _messageRect;
    Ref<UiRect> _buttonParentRect;
    Ref<Text> _message;
    std::shared_ptr<AnimationClip> _openAnim;
    std::shared_ptr<AnimationClip> _closeAnim;
    Ref<ClipPlayer> _anim;
};

} // namespace drevan
