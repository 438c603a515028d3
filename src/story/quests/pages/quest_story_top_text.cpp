#include "story/quests/pages/quest_story_top_text.h"

#include "engine/animation/tweens.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(QuestStoryTopText, FIELDS(_renderingText, _renderingTweenPos, _renderingTweenAlpha, _viewText),
       HANDLERS(FinishAnim, OnClick));

namespace {

/// The length of the UTF-8 character that starts with this byte.
size_t CharacterLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

void QuestStoryTopText::SetData(const std::string& text) {
    if (text.empty()) {
        return;
    }
    _dataText = text;
    _partIndex = 0;
    _nextText.clear();
    _renderingText->SetText("");
    _viewText->SetText("");
    Init();
}

void QuestStoryTopText::Init() {
    SetNextText();
    RestartTweens();
}

void QuestStoryTopText::RestartTweens() {
    _renderingTweenPos->SetEnabled(true);
    _renderingTweenPos->Restart();
    _renderingTweenAlpha->SetEnabled(true);
    _renderingTweenAlpha->Restart();
}

void QuestStoryTopText::NextText() {
    const auto step = [&] { _partIndex += CharacterLength(static_cast<unsigned char>(_dataText[_partIndex])); };
    const auto at = [&](size_t i) { return i < _dataText.size() ? _dataText[i] : '\0'; };
    if (_partIndex >= _dataText.size()) {
        _partIndex = _dataText.size() + 1;
        return;
    }
    // A tag, or several in a row, enter together with the visible character after them.
    if (at(_partIndex) == '<') {
        while (_partIndex < _dataText.size()) {
            if (at(_partIndex) == '>' && at(_partIndex + 1) != '<') {
                ++_partIndex;
                break;
            }
            ++_partIndex;
        }
        // An unclosed tag or one at the very end has no character after it: the text ends there.
        if (_partIndex >= _dataText.size()) {
            _partIndex = _dataText.size();
            return;
        }
    }
    step();
    _partIndex = std::min(_partIndex, _dataText.size());
}

void QuestStoryTopText::SetNextText() {
    const size_t before = _partIndex;
    NextText();
    if (_partIndex > _dataText.size() || _partIndex == before) {
        return;
    }
    // The last visible character of the part reached: from the end of the text before it.
    size_t last = _partIndex;
    do {
        --last;
    } while (last > 0 && (static_cast<unsigned char>(_dataText[last]) & 0xC0) == 0x80);
    const std::string shown = _dataText.substr(0, _partIndex);
    _renderingText->SetText(Format(RENDERING_TEXT, _nextText, shown.substr(last)));
    _nextText = shown;
}

void QuestStoryTopText::FinishAnim() {
    if (_partIndex < _dataText.size()) {
        _viewText->SetText(_nextText);
        SetNextText();
        RestartTweens();
        return;
    }
    _renderingText->SetText("");
    _viewText->SetText(_dataText);
}

void QuestStoryTopText::OnClick() {
    _renderingTweenPos->SetEnabled(false);
    _renderingTweenAlpha->SetEnabled(false);
    _renderingText->SetText("");
    _viewText->SetText(_dataText);
}

} // namespace drevan
