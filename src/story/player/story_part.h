#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;
struct StoryEventData;

/// Types out an event's message. One tap completes it, and the next moves on.
class StoryPart : public Component {
public:
    /// Where the next step ends, given that `revealed` characters show. A tag is revealed whole.
    static int NextPart(std::u32string_view message, int revealed);
    /// The revealed characters and then the tags of the rest, so that every tag that is open gets closed.
    static std::string RevealedText(std::u32string_view message, int revealed);

    void SetData(const StoryEventData& data, Callback<void()> nextCallBack);
    void Play() { Pause(false); }
    void Pause(bool pause) { _pauseFlg = pause; }
    bool IsPause() const { return _pauseFlg; }
    void ScreenClick();

    /// Off holds the typing; taps still act.
    bool textAnimation = true;

private:
    COMPONENT(StoryPart, Component);
    void OnFrame() override;
    bool IsComplete() const { return _partIndex >= std::ssize(_dataText); }
    void SetNextPage(bool shown) { _nextPage->SetActive(shown); }

    Ref<Text> _partText;
    Ref<Text> _nameText;
    /// Hidden while nobody is named.
    Ref<SceneObject> _namePlate;
    Ref<SceneObject> _nextPage;
    /// Moves on by itself a second after the message is complete.
    bool _isAuto = false;

    std::u32string _dataText;
    float _speed = 0;
    int _partIndex = 0;
    float _countTime = 0;
    bool _clickFlg = false;
    bool _pauseFlg = false;
    Callback<void()> _finishPartCallback;
};

} // namespace drevan
