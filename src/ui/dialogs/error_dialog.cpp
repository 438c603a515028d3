/*
 * Shows an error in a window that is hidden, not destroyed, when its closing clip ends. The
 * `Create` methods set captions and mode, open the window, fill in the texts and callback, and may
 * refit the height. Opening and closing play clips here, without the base's sound, fade or
 * callbacks, and `OnFrame` ends the closing.
 */
#include "ui/dialogs/error_dialog.h"

#include "data/text/localize.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/screen_scaler.h"

namespace drevan {
namespace {

struct Anchors {
    Vec2 min;
    Vec2 max;
};

/// For S, M and L. The small window sits below the middle.
constexpr std::array<Anchors, 3> kAnchors{{
    {{0.2f, 0.25f}, {0.8f, 0.65f}},
    {{0.15f, 0.2f}, {0.85f, 0.8f}},
    {{0.1f, 0.1f}, {0.9f, 0.9f}},
}};

} // namespace

SCHEMA(ErrorDialog, FIELDS(_dialogRect, _messageRect, _buttonParentRect, _message, _openAnim, _closeAnim),
       OPTIONAL_FIELDS(_scaler, _anim));

void ErrorDialog::Open() {
    SetClosing(false);
    object().SetActive(true);
    PlayClip(_openAnim.get());
}

void ErrorDialog::Close() {
    SetClosing(true);
    PlayClip(_closeAnim.get());
}

void ErrorDialog::PlayClip(const AnimationClip* clip) {
    if (!_anim) {
        _anim = GetComponent<ClipPlayer>();
    }
    // Without a clip, or without a state of its name, nothing starts; a closing window is then
    // hidden by the next `OnFrame` that finds the player idle.
    if (clip && _anim->HasState(clip->assetName())) {
        _anim->Play(clip->assetName());
        _anim->Evaluate();
    }
}

void ErrorDialog::OnFrame() {
    if (isClosing() && !_anim->isPlaying()) {
        object().SetActive(false);
        SetClosing(false);
    }
}

void ErrorDialog::SetSize(DialogSizeType sizeType) {
    // S, M and L are 0, 1 and 2 and index the table; `GDPR` is 3 and `Max` 4, and both leave the
    // anchors alone.
    if (size_t(sizeType) < kAnchors.size()) {
        _dialogRect->SetAnchors(kAnchors[size_t(sizeType)].min, kAnchors[size_t(sizeType)].max);
    }
}

void ErrorDialog::SetTextAnchor(TextAlign anchor) {
    _title->SetAlign(anchor);
    _message->SetAlign(anchor);
}

void ErrorDialog::CreateCloseDialog(const std::string& title, const std::string& message, const std::string& buttonText,
                                    OnClick onClick, bool resize) {
    UseButtons(buttonText);
    CreateDialog(title, message, std::move(onClick), resize);
}

void ErrorDialog::CreateCloseDialog(const std::string& title, const std::string& message, OnClick onClick,
                                    bool resize) {
    CreateCloseDialog(title, message, Localize("HO_BTN_04"), std::move(onClick), resize);
}

void ErrorDialog::CreateYesNoDialog(const std::string& title, const std::string& message,
                                    const std::string& leftButtonText, const std::string& rightButtonText,
                                    OnClick onClick, bool resize) {
    UseButtons(leftButtonText, rightButtonText);
    CreateDialog(title, message, std::move(onClick), resize);
}

void ErrorDialog::CreateYesNoDialog(const std::string& title, const std::string& message, OnClick onClick,
                                    bool resize) {
    CreateYesNoDialog(title, message, kFixedNo, kFixedYes, std::move(onClick), resize);
}

void ErrorDialog::CreateDialog(const std::string& title, const std::string& message, OnClick onClick, bool resize) {
    Open();
    ShowTitle(title);
    _message->SetText(message);
    _onClickCallBack = std::move(onClick);
    if (resize) {
        // `Refit` waits a frame, so the buttons are set before it measures.
        StartRoutine(Refit());
    }
    ChangeButtonActive();
}

// Anchors are fractions of the screen, so heights are worked out in reference units and turned
// back. Say the window runs from 0.2 to 0.8 on a height of 1000, the bars take 200, the message's
// size delta is -240, the text's margin 40 and its font 30: `room` is 400, `spacing` 40 and `text`
// 370. `half` is then 570 / 1000 / 2 = 0.285, and the window runs from 0.215 to 0.785.
Routine ErrorDialog::Refit() {
    co_await NextFrame();
    if (!_scaler) {
        co_return;
    }
    const Vec2 low = _dialogRect->anchorMin();
    const Vec2 high = _dialogRect->anchorMax();
    const float screen = _scaler->referenceSize().y;
    const float bars = _titleRect->sizeDelta().y + _buttonParentRect->sizeDelta().y;
    const float room = (high.y - low.y) * screen - bars;
    const float spacing = std::abs(_messageRect->sizeDelta().y) - bars;
    const float margins = std::abs(_message->object().rect()->sizeDelta().y);
    const float text = room - margins + spacing - float(_message->fontSize());
    const float half = (text + bars) / screen / 2;
    // Both edges are measured from 0.5, so the S window, which `SetSize` puts between 0.25 and
    // 0.65, moves to the middle. The width stays.
    _dialogRect->SetAnchors({low.x, 0.5f - half}, {high.x, 0.5f + half});
}

} // namespace drevan
