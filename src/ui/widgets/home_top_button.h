#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Button;
class Image;
class Text;

/// A button of the quest hub, whose picture and label grey out together.
class HomeTopButton final : public Component {
public:
    void SetInteractable(bool isInteractable);

private:
    COMPONENT(HomeTopButton, Component);
    Ref<Button> button;
    Ref<Image> image;
    Ref<Text> text;
};

} // namespace drevan
