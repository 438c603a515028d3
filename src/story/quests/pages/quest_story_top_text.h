#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AlphaTween;
class PositionTween;
class Text;

/// A description typed in one character at a time: the new character slides and fades in at its own place while
/// the settled part stands beside it. A tap shows it whole.
class QuestStoryTopText : public Component {
public:
    static constexpr std::string_view RENDERING_TEXT = "<color=#ffffff00>{0}</color>{1}";

    /// An empty text leaves the present one.
    void SetData(const std::string& text);
    void FinishAnim();
    void OnClick();

    /// How far the typing has come, in bytes of the text.
    size_t partIndex() const { return _partIndex; }

private:
    COMPONENT(QuestStoryTopText, Component);

    void Init();
    void SetNextText();
    void NextText();
    void RestartTweens();

    Ref<Text> _renderingText;
    Ref<PositionTween> _renderingTweenPos;
    Ref<AlphaTween> _renderingTweenAlpha;
    Ref<Text> _viewText;

    std::string _dataText;
    std::string _nextText;
    /// The same, with the rest of the text laid out unseen after it.
    std::string _nextViewText;
    size_t _partIndex = 0;
};

} // namespace drevan
