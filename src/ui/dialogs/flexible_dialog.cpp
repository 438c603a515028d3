/*
 * Fills the general text dialog and opens it. The builders choose the buttons and then meet in
 * `CreateDialog`, which opens the window, writes the title and message, places the glyph and
 * arranges the buttons. Size, anchor and plain text are set before the builder, because
 * `PlaceMark` measures the message in the window as it then stands. The asked anchor, the
 * message's place and the first font sizes are kept in members, so that one use of the dialog can
 * be undone in the next.
 */
#include "ui/dialogs/flexible_dialog.h"

#include "data/text/localize.h"
#include "engine/core/strings.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/arrange/stack.h"

namespace drevan {
namespace {

/// The anchor of the same column in the middle row.
TextAlign InMiddleRow(TextAlign anchor) {
    // `TopLeft` and `BottomLeft` both give `Left`. An anchor that is already in the middle row,
    // such as `Center`, comes back unchanged through the default.
    switch (anchor) {
    case TextAlign::TopLeft:
    case TextAlign::BottomLeft: return TextAlign::Left;
    case TextAlign::Top:
    case TextAlign::Bottom: return TextAlign::Center;
    case TextAlign::TopRight:
    case TextAlign::BottomRight: return TextAlign::Right;
    default: return anchor;
    }
}

/// A message from its first line that holds more than white space: the window gives a message its room, and a message
/// made of pieces may start with a piece that shows nothing.
std::string_view FromFirstWrittenLine(std::string_view message) {
    // For "\n  \nHi\nyou" the start moves from 0 to 1 to 4, and the result is "Hi\nyou". Blank
    // lines after the first written one are kept, as are spaces at its head.
    size_t start = 0;
    while (start < message.size()) {
        const size_t end = message.find('\n', start);
        // On the last line `end` is `npos`, and the count is then larger than what is left, which
        // `substr` cuts to the end of the message.
        if (!TrimmedView(message.substr(start, end - start)).empty()) {
            return message.substr(start);
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // Nothing but white space gives an empty view, for which `PlaceMark` shows no glyph. Otherwise
    // the view points into the caller's message and must be copied before that goes away.
    return {};
}

} // namespace

SCHEMA(FlexibleDialog, FIELDS(_dialogRect, _message, _buttonLayoutGroup, _doubleButtonsSpcase, _tripleButtonsSpcase),
       OPTIONAL_FIELDS(_mark));

void FlexibleDialog::SetSize(DialogSizeType sizeType) {
    if (const auto size = WindowSize(sizeType)) {
        _dialogRect->SetSizeDelta(*size);
    }
}

void FlexibleDialog::SetTextAnchor(TextAlign anchor) {
    _title->SetAlign(anchor);
    _message->SetAlign(anchor);
    // Kept apart from the label, whose own anchor `CreateDialog` may move to the middle row. After
    // `TopLeft` and an untitled message the label says `Left`, and the next titled one still gets
    // `TopLeft`.
    _messageAnchor = anchor;
}

void FlexibleDialog::SetTitleTextFontSize(int fontSize) {
    ChangeFontSize(*_title, _titleFontSize, fontSize);
}

void FlexibleDialog::SetMessageTextFontSize(int fontSize) {
    ChangeFontSize(*_message, _messageFontSize, fontSize);
}

void FlexibleDialog::ChangeFontSize(Text& label, int& original, int fontSize) {
    // Recorded at the first change only. With a label of 24 set to 20 and then to 30, the original
    // stays 24.
    if (original == 0) {
        original = label.fontSize();
    }
    label.SetFontSize(fontSize);
    _closeCallback = Bind(&FlexibleDialog::ResetFontSize);
}

void FlexibleDialog::ResetFontSize() {
    // The recorded sizes are not cleared, so a later change still returns to the first size.
    if (_titleFontSize > 0) {
        _title->SetFontSize(_titleFontSize);
    }
    if (_messageFontSize > 0) {
        _message->SetFontSize(_messageFontSize);
    }
}

void FlexibleDialog::SetMessagePlain() {
    _message->SetRich(false);
}

void FlexibleDialog::CreateCloseDialog(const std::string& title, const std::string& message,
                                       const std::string& buttonText, OnClick onClick, bool resize, bool isClose) {
    UseButtons(buttonText);
    CreateDialog(title, message, std::move(onClick), resize, isClose);
}

void FlexibleDialog::CreateCloseDialog(const std::string& title, const std::string& message, OnClick onClick,
                                       bool resize, bool isClose) {
    CreateCloseDialog(title, message, Localize("HO_BTN_04"), std::move(onClick), resize, isClose);
}

void FlexibleDialog::CreateNoBtnCloseDialog(const std::string& title, const std::string& message, bool resize,
                                            bool isClose) {
    // There is no text to hand to `UseButtons`, so the mode is set directly, and `ArrangeButtons`
    // then hides the whole group. The mode stays in the dialog, so a direct call of `CreateDialog`
    // afterwards shows no buttons either.
    _buttonMode = ButtonMode::NoButton;
    CreateDialog(title, message, nullptr, resize, isClose);
}

void FlexibleDialog::CreateYesNoDialog(const std::string& title, const std::string& message,
                                       const std::string& leftButtonText, const std::string& rightButtonText,
                                       OnClick onClick, bool resize, bool isClose) {
    UseButtons(leftButtonText, rightButtonText);
    CreateDialog(title, message, std::move(onClick), resize, isClose);
}

void FlexibleDialog::CreateYesNoDialog(const std::string& title, const std::string& message, OnClick onClick,
                                       bool resize, bool isClose) {
    CreateYesNoDialog(title, message, Localize("HO_BTN_02"), Localize("HO_BTN_01"), std::move(onClick), resize,
                      isClose);
}

void FlexibleDialog::CreateYesNoCloseDialog(const std::string& title, const std::string& message,
                                            const std::string& leftButtonText, const std::string& centerButtonText,
                                            const std::string& rightButtonText, OnClick onClick, bool resize,
                                            bool isClose) {
    UseButtons(leftButtonText, centerButtonText, rightButtonText);
    CreateDialog(title, message, std::move(onClick), resize, isClose);
}

void FlexibleDialog::CreateYesNoCloseDialog(const std::string& title, const std::string& message, OnClick onClick,
                                            bool resize, bool isClose) {
    // The close text goes on the left here, which moves the left text of the two-button form to
    // the centre. The right one keeps its place.
    CreateYesNoCloseDialog(title, message, Localize("HO_BTN_04"), Localize("HO_BTN_02"), Localize("HO_BTN_01"),
                           std::move(onClick), resize, isClose);
}

void FlexibleDialog::CreateDialog(const std::string& title, const std::string& message, OnClick onClick,
                                  bool /*resize*/, bool isClose) {
    Open();
    ShowTitle(title);
    _title->SetAlign(TextAlign::Center);
    const TextAlign anchor = _messageAnchor.value_or(_message->align());
    _message->SetAlign(title.empty() ? InMiddleRow(anchor) : anchor);
    _message->SetText(std::string(FromFirstWrittenLine(message)));
    // Has to follow the anchor and the text, since both decide whether the glyph is shown and
    // where.
    PlaceMark(title.empty());
    _onClickCallBack = std::move(onClick);
    _isClickClose = isClose;
    ArrangeButtons();
}

void FlexibleDialog::PlaceMark(bool untitled) {
    if (!_mark) {
        return;
    }
    UiRect& place = *_message->object().rect();
    // Taken once, before the message is first moved. Reading it at each build would take a lowered
    // place for the original and let the message sink further every time.
    if (!_messagePlace) {
        _messagePlace.emplace(place.offsetMin(), place.offsetMax());
    }
    // An earlier build may have lowered the message, and the line count below has to be taken in
    // its full room.
    place.SetOffsets(_messagePlace->first, _messagePlace->second);
    ArrangeNow(); // The window may have been sized just now.
    // One or two lines at their own size leave the room to stand the glyph and the message together in its middle;
    // a longer message keeps the whole room.
    const bool shown = untitled && _message->align() == TextAlign::Center && !_message->text().empty() &&
                       _message->lineCount() <= 2 && _message->shownSize() == _message->fontSize();
    _mark->SetActive(shown);
    if (!shown) {
        return;
    }
    constexpr float kGap = 16;
    const float glyph = _mark->rect()->height();
    const float lines = _message->TextBounds().height;
    // With a glyph of 64 and a message 48 high, the step is 40 and the glyph goes 32 above the
    // middle. The text then spans -64 to -16 and a glyph with a centred pivot 0 to 64: a gap of
    // 16, and the pair centred as a whole.
    const Vec2 step(0, (glyph + kGap) / 2);
    // Moving both corners by the same step shifts the message without changing its size.
    place.SetOffsets(_messagePlace->first - step, _messagePlace->second - step);
    _mark->rect()->SetAnchoredPosition(
        {0, (lines + kGap) / 2 + (_messagePlace->first.y + _messagePlace->second.y) / 2});
}

void FlexibleDialog::ArrangeButtons() {
    ChangeButtonActive();
    _buttonLayoutGroup->object().SetActive(_buttonMode != ButtonMode::NoButton);
    // The gap is set at each build, as the same dialog may show two buttons now and three next. A
    // single button has no neighbour, so its gap does not matter.
    if (_buttonMode == ButtonMode::YesNo) {
        _buttonLayoutGroup->SetGap(_doubleButtonsSpcase);
    } else if (_buttonMode == ButtonMode::YesNoClose) {
        _buttonLayoutGroup->SetGap(_tripleButtonsSpcase);
    }
}

} // namespace drevan
