#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace drevan {

class Animator;
class Text;
class UiRect;

/// The speech window of the map cinematics: it fits itself to its text, opens, stays for a while, closes and goes.
class InvasionMessageWindowAnimController final : public Component {
public:
    static constexpr float MaxWidth = 730;
    static constexpr float InnerMargin = 20;
    static constexpr float CanvasMargin = 10;
    static constexpr const char* kDisappear = "Disapper";

    /// Stays `keepTime` seconds of real time; with `isAdjustMsgWindow`, keeps inside its canvas from side to side.
    void Run(std::string text, float keepTime, bool isAdjustMsgWindow);

private:
    COMPONENT(InvasionMessageWindowAnimController, Component);
    Routine Play(float keepTime);
    void KeepInsideCanvas();

    Ref<Text> _text;
    /// The window's frame, which is sized to the text.
    Ref<UiRect> _window;
    Ref<Animator> _animator;
};

} // namespace drevan
