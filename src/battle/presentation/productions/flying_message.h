#pragma once

#include "engine/scene/component.h"
#include "shell/easing.h"

namespace drevan {

class Text;

/// A line of text that slides in from the right, stays, and leaves to the left. Its owner steps and removes it.
class FlyingMessage final : public Component {
public:
    void Initialize(float y, const std::string& text, Color color);
    /// One tick; false at its end.
    bool UpdateLogic() { return ++frame < inFrame + stayFrame + outFrame; }

private:
    COMPONENT(FlyingMessage, Component);
    void OnFrame() override;

    Ref<UiRect> transformRoot;
    Ref<Text> textMessage;
    EasingType inEasingType = EasingType::CubicOut;
    EasingType outEasingType = EasingType::CubicIn;
    int inFrame = 10;
    int outFrame = 10;
    int stayFrame = 20;
    float _y = 0;
    int frame = 0;
};

} // namespace drevan
