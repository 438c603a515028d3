#pragma once

#include "engine/ui/controls/button.h"

namespace drevan {

class Text;

/// Gives the button beside it a look that goes nearly black when pressed and does not dim when disabled.
class ButtonEx final : public Component {
public:
    void SetButton();

private:
    COMPONENT(ButtonEx, Component);
};

/// A button with its label.
class UiButton final : public Component {
public:
    void SetText(const std::string& text);
    Ref<Button> GetButton() const { return GetComponent<Button>(); }

private:
    COMPONENT(UiButton, Component);
    Ref<Text> _text;
};

/// The reach of the `CircleButton` beside it.
class CircleButtonRadius final : public Component {
public:
    float radius = 50;

private:
    COMPONENT(CircleButtonRadius, Component);
};

/// A button that is hit only within a circle around its pivot.
class CircleButton final : public Button, public HitFilter {
public:
    bool IsRaycastLocationValid(Vec2 sp, Camera* eventCamera) override;

private:
    COMPONENT(CircleButton, Button);
};

} // namespace drevan
