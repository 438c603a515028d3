/*
 * Edits one line of UTF-8 text through a caret and an anchor, byte offsets with the selection
 * between them. Focus creates the marks and starts a routine that blinks the caret; from then on
 * OnSelectedFrame feeds typed events to Apply. Typed edits meet in ReplaceSelection and caret
 * moves in MoveCaret, and both end in Show, which updates label and marks. Text that an input
 * method is still composing lives apart in _composition and enters _text when it arrives as a text
 * event. EndEditing undoes what Focus set up and reports the final text.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/utf8.h"
#include "engine/device/desktop.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"

namespace drevan {

SCHEMA(InputField, FIELDS(_text, limit, accept, _label, onValueChanged, onEndEdit), OPTIONAL_FIELDS(_placeholder),
       HANDLERS(Focus));

namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;

size_t Next(std::string_view text, size_t offset) {
    if (offset < text.size()) {
        NextCodePoint(text, offset);
    }
    return offset;
}

// Characters differ in length, so the text is walked from the front, keeping the last start before
// the offset. In "aé", 3 bytes long, offset 3 gives 1, the start of the two-byte é; offset 0 stays
// 0.
size_t Previous(std::string_view text, size_t offset) {
    size_t previous = 0;
    for (size_t at = 0; at < offset; at = Next(text, at)) {
        previous = at;
    }
    return previous;
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

void InputField::OnCreate() {
    _label->SetRich(false);
    _label->SetWrap(false);
    Show();
}

void InputField::OnDisable() {
    Super::OnDisable();
    EndEditing();
}

void InputField::SetText(const std::string& text) {
    std::string cut = limit > 0 ? Utf16Substring(text, 0, limit) : text;
    if (cut == _text) {
        return;
    }
    _text = std::move(cut);
    _caret = _anchor = _text.size();
    Show();
    // Listeners get a copy, since one that calls SetText would otherwise change the string it is
    // reading.
    onValueChanged(std::string(_text));
}

void InputField::Focus() {
    if (_focused || !activeAndEnabled() || !interactable()) {
        return;
    }
    Select();
    _focused = true;
    _textBeforeEditing = _text;
    // The marks must exist before MoveCaret, since its call to Show places them once _focused is
    // set.
    _caretMark = CreateMark("Caret");
    _rangeMark = CreateMark("Selection");
    MoveCaret(_text.size(), false);
    _editing = StartRoutine(WhileEditing());
}

void InputField::EndEditing() {
    if (!_focused) {
        return;
    }
    // Cleared first, so that a second call, such as from OnDeselect after Enter, returns at once
    // and does not raise onEndEdit again. It also keeps Show from touching the destroyed marks.
    _focused = false;
    _editing.Stop();
    Input::EndTextEntry();
    _composition.clear();
    Destroy(_caretMark->object());
    Destroy(_rangeMark->object());
    Show();
    onEndEdit(std::string(_text));
}

Routine InputField::WhileEditing() {
    while (true) {
        // It may have been given the focus while input was off.
        Select();
        Input::BeginTextEntry(ScreenBounds(object()));
        // Visible for the first half of each second: on at 0.3, off at 0.7. MoveCaret restarts the
        // count, so a caret that has just moved can be seen.
        _caretMark->SetEnabled(Wrap(Clock::unscaledTime() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
        co_await NextFrame();
    }
}

void InputField::OnPointerDown(PointerEvent& event) {
    Super::OnPointerDown(event);
    if (event.primary() && operable()) {
        Focus();
        PointCaret(event, Input::Held(Key::Shift));
    }
}

void InputField::OnDrag(PointerEvent& event) {
    PointCaret(event, true);
}

void InputField::PointCaret(const PointerEvent& event, bool extend) {
    const auto point = ScreenToLocal(_label->object(), event.position, event.pressCamera.get());
    // During a composition the label shows more than _text, so an offset found in the label would
    // not fit _text.
    if (point && _focused && _composition.empty()) {
        MoveCaret(_label->OffsetAt(*point), extend);
    }
}

void InputField::OnDeselect(KeyEvent& event) {
    Super::OnDeselect(event);
    EndEditing();
}

void InputField::OnSubmitKey(KeyEvent& event) {
    if (takesKeys()) {
        event.used = true;
        Focus();
    }
}

void InputField::OnSelectedFrame(KeyEvent& event) {
    event.used = _focused;
    for (const InputEvent& typed : Input::typing()) {
        // Asked again for each event, as Enter or Escape may end the editing midway, and what was
        // typed after them is then dropped.
        if (_focused) {
            Apply(typed);
        }
    }
}

void InputField::Apply(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) {
        _composition.clear();
        ReplaceSelection(event.text);
    } else if (event.kind == InputEvent::Kind::Composition) {
        _composition = event.text;
        Show();
    } else if (_composition.empty()) {
        ApplyKey(event); // Otherwise the keys belong to the input method.
    }
}

void InputField::ApplyKey(const InputEvent& event) {
    const bool extend = Input::Held(Key::Shift);
    // Without Shift, an arrow first drops the selection: with bytes 2 to 5 selected, Left goes to
    // 2 and Right to 5.
    const bool collapses = _caret != _anchor && !extend;
    switch (event.key) {
    case Key::Left: return MoveCaret(collapses ? selectionStart() : Previous(_text, _caret), extend);
    case Key::Right: return MoveCaret(collapses ? selectionEnd() : Next(_text, _caret), extend);
    case Key::Home: return MoveCaret(0, extend);
    case Key::End: return MoveCaret(_text.size(), extend);
    case Key::SelectAll: _anchor = 0; return MoveCaret(_text.size(), true);
    case Key::Backspace:
    case Key::Delete:
        if (_caret == _anchor) {
            _anchor = event.key == Key::Delete ? Next(_text, _caret) : Previous(_text, _caret);
        }
        return ReplaceSelection("");
    case Key::Copy:
    case Key::Cut:
        if (_caret != _anchor) {
            Desktop::SetClipboard(_text.substr(selectionStart(), selectionEnd() - selectionStart()));
        }
        return event.key == Key::Cut ? ReplaceSelection("") : void();
    // The old text goes back first, so that onEndEdit reports it.
    case Key::Escape: SetText(_textBeforeEditing); return EndEditing();
    case Key::Enter: return EndEditing();
    default: return;
    }
}

bool InputField::Accepts(char32_t c, bool atStart) const {
    const bool fitsKind = accept == Accept::Anything ? c >= ' ' && c != 0x7F
                                                     : IsDigit(c) || (accept == Accept::Alphanumeric && IsLetter(c)) ||
                                                           (accept == Accept::Integer && c == '-' && atStart);
    return fitsKind && (!filter || filter(c));
}

void InputField::ReplaceSelection(std::string_view typed) {
    std::string head = _text.substr(0, selectionStart());
    const std::string tail = _text.substr(selectionEnd());
    int length = Utf16Length(head) + Utf16Length(tail);
    for (const char32_t character : DecodeUtf8(typed)) {
        // A minus counts as leading when nothing stands before it and no minus follows, so a
        // second sign cannot be typed in front of the first.
        if (!Accepts(character, head.empty() && !tail.starts_with('-'))) {
            continue;
        }
        // Code points above 0xFFFF take two UTF-16 units. With a limit of 5, pasting "defg" after
        // "abc" gives "abcde" and drops the rest.
        length += character > 0xFFFF ? 2 : 1;
        if (limit > 0 && length > limit) {
            break;
        }
        AppendUtf8(head, character);
    }
    const bool changed = std::exchange(_text, head + tail) != head + tail;
    MoveCaret(head.size(), false);
    if (changed) {
        onValueChanged(std::string(_text));
    }
}

void InputField::MoveCaret(size_t offset, bool extend) {
    _caret = std::min(offset, _text.size());
    _anchor = extend ? _anchor : _caret;
    _blinkStart = Clock::unscaledTime();
    Show();
}

void InputField::Show() {
    const bool composing = !_composition.empty();
    const std::string shown =
        composing ? _text.substr(0, selectionStart()) + _composition + _text.substr(selectionEnd()) : _text;
    _label->SetText(shown);
    if (_placeholder) {
        _placeholder->SetActive(shown.empty());
    }

    const Ref<UiRect> rect = _label->object().rect();
    float shift = 0;
    if (_focused) {
        const size_t end = composing ? selectionStart() + _composition.size() : selectionEnd();
        const size_t caret = composing ? end : _caret;
        ShowMarks(caret, selectionStart(), end);
        const float right = rect->bounds().max().x - kCaretWidth;
        const float x = _label->CaretAt(caret).x;
        // Keeps the old shift, less any gap it would leave after the text, then moves just enough
        // to show the caret. In a label from 0 to 100, right is 98: a caret behind text that ends
        // at 150 gives -52; if the text then shrinks to 120, the shift becomes -22.
        shift = std::max(_shift, std::min(0.0f, right - _label->CaretAt(shown.size()).x));
        shift = Clamp(shift, rect->bounds().x - x, right - x);
    }
    // Moves by the difference from the last shift, which leaves the label's own position intact
    // and returns to it when editing ends.
    rect->SetAnchoredPosition(rect->anchoredPosition() + Vec2(shift - std::exchange(_shift, shift), 0));
}

void InputField::ShowMarks(size_t caret, size_t markStart, size_t markEnd) {
    const Vec2 pivot = _label->object().rect()->pivot();
    const auto place = [pivot](Image& mark, const Rect& area) {
        // With both anchors at the label's pivot, its local coordinates, in which CaretAt answers,
        // serve directly as positions.
        mark.object().rect()->Place(pivot, pivot, Vec2(0), area.min(), area.size());
    };
    const Rect line = _label->CaretAt(caret);
    place(*_caretMark, {line.x, line.y, kCaretWidth, line.height});

    // A selection is shaded; a composition is underlined.
    const float start = _label->CaretAt(markStart).x;
    const bool composing = !_composition.empty();
    place(*_rangeMark, {start, line.y, _label->CaretAt(markEnd).x - start, composing ? kCaretWidth : line.height});
    _rangeMark->SetAlpha(composing ? 1 : 0.3f);
}

Ref<Image> InputField::CreateMark(const char* name) {
    const auto mark = SceneObject::Create(name, _label->object());
    mark->SetLayer(object().layer());
    mark->AddComponent<UiRect>();
    const auto image = mark->AddComponent<Image>();
    image->SetColor(_label->color());
    image->hittable = false;
    return image;
}

} // namespace drevan
