#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AlphaAnimation;
class AlphaTween;
class Text;

/// One label that shows several texts in turn, one for each run of its fade. A single text does not fade.
class TextFadeChanger final : public Component {
public:
    /// Shows nothing yet.
    void SetDate(std::vector<std::string> str) { _stringList = std::move(str); }
    void UpdateData(int index, const std::string& str);
    /// Starts with the first text.
    void UpdateText();
    /// The layout binds it to the end of the fade.
    void OnFadeOutCallback();
    void SkipNext() { OnFadeOutCallback(); }

private:
    COMPONENT(TextFadeChanger, Component);
    void Show(int index);

    Ref<Text> _viweArea;
    Ref<AlphaAnimation> _animation;
    Ref<AlphaTween> _tween;
    std::vector<std::string> _stringList;
    int _index = 0;
};

} // namespace drevan
