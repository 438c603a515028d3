#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace drevan {

class Image;
class Text;
struct InputEvent;

/// One line of text that the player can edit. Its label always holds the whole text.
class InputField final : public Control, public DragListener {
public:
    NESTED_ENUM(Accept, Anything, Digits, Integer, Alphanumeric);

    /// In UTF-16 units; 0 for none.
    int limit = 0;
    Accept accept = Accept::Anything;
    /// Asked about each character that is typed or pasted; false refuses it.
    Callback<bool(char32_t)> filter;

    /// When the text changes, by the player or by code.
    Event<const std::string&> onValueChanged;
    /// When editing ends: by Enter, by Escape (which first puts the old text back) or by a tap elsewhere.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    /// Cut to the limit, but not filtered.
    void SetText(const std::string& text);

    bool focused() const { return _focused; }
    /// Starts editing, with the caret at the end.
    void Focus();
    void EndEditing();

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    bool WantsDrag(Vec2 travel) const override { return std::abs(travel.x) > std::abs(travel.y); }
    void OnSelectedFrame(KeyEvent& event) override;
    void OnDeselect(KeyEvent& event) override;
    void OnSubmitKey(KeyEvent& event) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    COMPONENT(InputField, Control);

    // Editing. Offsets are in bytes, and lie between characters.
    void Apply(const InputEvent& event);
    void ApplyKey(const InputEvent& event);
    bool Accepts(char32_t character, bool atStart) const;
    void ReplaceSelection(std::string_view typed);
    void MoveCaret(size_t offset, bool extend);
    void PointCaret(const PointerEvent& event, bool extend);
    size_t selectionStart() const { return std::min(_caret, _anchor); }
    size_t selectionEnd() const { return std::max(_caret, _anchor); }

    Routine WhileEditing();
    void Show();
    void ShowMarks(size_t caret, size_t markStart, size_t markEnd);
    Ref<Image> CreateMark(const char* name);

    std::string _text;
    /// It is moved sideways to keep the caret in view, so its parent should clip it.
    Ref<Text> _label;
    /// Shown while the field is empty.
    Ref<SceneObject> _placeholder;

    bool _focused = false;
    std::string _textBeforeEditing;
    std::string _composition;
    size_t _caret = 0;
    size_t _anchor = 0;
    float _shift = 0;
    float _blinkStart = 0;
    RoutineHandle _editing;
    Ref<Image> _caretMark;
    Ref<Image> _rangeMark;
};

} // namespace drevan
