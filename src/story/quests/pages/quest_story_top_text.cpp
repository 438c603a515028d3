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

/// The rest of the text, laid out but unseen, so that what is typed in already stands where the whole text puts it: a
/// word is never begun at one line's end and moved to the next as it grows. Its colour tags go, as they would show it.
std::string Unseen(std::string_view rest) {
    std::string unseen = "<color=#ffffff00>";
    for (size_t at = 0; at < rest.size();) {
        const size_t end = rest[at] == '<' ? rest.find('>', at) : std::string_view::npos;
        const std::string_view tag = end == std::string_view::npos ? "" : rest.substr(at, end + 1 - at);
        if (tag.starts_with("<color=") || tag == "</color>") {
            at = end + 1;
            continue;
        }
        unseen += rest[at++];
    }
    return unseen + "</color>";
}

} // namespace

void QuestStoryTopText::SetData(const std::string& text) {
    if (text.empty()) {
        return;
    }
    _dataText = text;
    _partIndex = 0;
    _nextText.clear();
    _nextViewText.clear();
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
    const std::string unseen = Unseen(std::string_view(_dataText).substr(_partIndex));
    _renderingText->SetText(Format(RENDERING_TEXT, _nextText, shown.substr(last)) + unseen);
    _nextText = shown;
    _nextViewText = shown + unseen;
}

void QuestStoryTopText::FinishAnim() {
    if (_partIndex < _dataText.size()) {
        _viewText->SetText(_nextViewText);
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
