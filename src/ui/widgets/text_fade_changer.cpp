/*
 * Steps one label through a list of texts, driven by the end of each fade. SetDate only stores the
 * list, so UpdateText has to follow it to show the first text and start or rest the fade. After
 * that, each OnFadeOutCallback shows the next text and runs the fade again.
 */
#include "ui/widgets/text_fade_changer.h"

#include "engine/animation/tweens.h"
#include "engine/scene/objects.h"
#include "engine/ui/text.h"
#include "ui/animation/color_animations.h"

namespace drevan {

SCHEMA(TextFadeChanger, FIELDS(_viweArea), OPTIONAL_FIELDS(_animation, _tween), HANDLERS(OnFadeOutCallback, SkipNext));

void TextFadeChanger::Show(int index) {
    _index = index;
    // Only an empty list is caught here; otherwise the caller must pass an index within the list.
    _viweArea->SetText(_stringList.empty() ? "" : _stringList[size_t(index)]);
}

void TextFadeChanger::UpdateData(int index, const std::string& str) {
    if (IsValidIndex(_stringList, index)) {
        _stringList[size_t(index)] = str;
        if (index == _index) {
            Show(index);
        }
    }
}

void TextFadeChanger::UpdateText() {
    Show(0);
    if (_stringList.empty()) {
        return;
    }
    const bool cycles = _stringList.size() > 1;
    if (_animation) {
        _animation->SetEnabled(cycles);
        // A fade that is stopped halfway must not leave the one text faint.
        cycles ? _animation->Play(false) : _animation->SetData(1.0f);
    }
    if (_tween) {
        _tween->SetEnabled(cycles);
        cycles ? _tween->ResetToStart() : _tween->SetValue(1);
    }
}

void TextFadeChanger::OnFadeOutCallback() {
    if (_stringList.empty()) {
        return;
    }
    // Wraps round: with three texts, index 2 leads back to 0.
    Show((_index + 1) % int(_stringList.size()));
    if (_animation) {
        _animation->Play(false);
    }
    if (_tween) {
        _tween->Restart();
    }
}

} // namespace drevan
