/*
 * Types a message into its label one step at a time and reports when the reader moves on. SetData
 * prepares the text and rewinds, OnFrame then advances `_partIndex` by NextPart and draws what
 * RevealedText returns, and ScreenClick jumps to the end or calls the callback. The index counts
 * decoded characters, tags included, so multi-byte text is not cut inside a character.
 */
#include "story/player/story_part.h"

#include "engine/core/utf8.h"
#include "engine/ui/text.h"
#include "shell/util/hyphenation.h"
#include "story/player/story_data.h"

namespace drevan {

SCHEMA(StoryPart, FIELDS(_partText, _nameText, _namePlate, _nextPage, _isAuto), HANDLERS(ScreenClick));

int StoryPart::NextPart(std::u32string_view message, int revealed) {
    // The start value -1 steps to 0, which shows no characters yet. After that "<b>Hi</b>" goes 0,
    // 3, 4, 5, 9; a tag that is never closed runs to the end of the message.
    if (revealed < 0 || revealed >= std::ssize(message) || message[revealed] != U'<') {
        return revealed + 1;
    }
    const size_t close = message.find(U'>', revealed);
    return int(close == message.npos ? message.size() : close + 1);
}

std::string StoryPart::RevealedText(std::u32string_view message, int revealed) {
    std::u32string text(message.substr(0, revealed));
    for (size_t open = message.find(U'<', revealed); open != message.npos;) {
        // A line break before the '>' means that this '<' opens no tag, so it is left out until it
        // is revealed as text. For "<b>Hi</b>" at 4 the result is "<b>H</b>".
        const size_t close = message.find_first_of(U">\n", open);
        if (close != message.npos && message[close] == U'>') {
            text += message.substr(open, close - open + 1);
        }
        // If nothing was found, `close` is npos and this search fails too, which ends the loop.
        open = message.find(U'<', close);
    }
    return EncodeUtf8(text);
}

void StoryPart::SetData(const StoryEventData& data, Callback<void()> nextCallBack) {
    _finishPartCallback = std::move(nextCallBack);
    // A message's written line breaks keep Japanese closing marks off the start of a line; the label's own wrapping
    // keeps the same rules where it breaks a line itself.
    const std::string message = data._textData.getText();
    const Ref<HyphenationJpn> hyphenation = _partText->GetComponent<HyphenationJpn>();
    if (hyphenation) {
        hyphenation->SetText(message);
    }
    _dataText = DecodeUtf8(hyphenation ? HyphenationJpn::GetFormatedText(message) : message);
    _speed = data._textData._speed;
    _partIndex = -1;
    _clickFlg = false;
    _nameText->SetText(data._textData.getName());
    _namePlate->SetActive(!_nameText->text().empty());
    _partText->SetText("");
    SetNextPage(false);
}

void StoryPart::OnFrame() {
    // Once a tap has filled in the message, `_clickFlg` stops the typing and the automatic advance
    // until SetData or another tap.
    if (!textAnimation || _pauseFlg || _clickFlg || !_finishPartCallback) {
        return;
    }
    _countTime += Clock::delta();
    if (IsComplete()) {
        SetNextPage(true);
        if (_isAuto && _countTime >= 1) {
            _finishPartCallback();
        }
    } else if (_countTime >= _speed) {
        // The last step also restarts the count, so the automatic advance measures its second from
        // the completed message.
        _countTime = 0;
        _partIndex = NextPart(_dataText, _partIndex);
        _partText->SetText(RevealedText(_dataText, _partIndex));
    }
}

void StoryPart::ScreenClick() {
    _clickFlg = !IsComplete();
    if (!_clickFlg) {
        _finishPartCallback();
        return;
    }
    _partIndex = int(_dataText.size());
    _countTime = 1;
    _partText->SetText(EncodeUtf8(_dataText));
    SetNextPage(true);
}

} // namespace drevan
