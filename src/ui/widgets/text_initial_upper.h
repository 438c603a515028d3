#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// Shows the first character of a text in one label and the rest in another, for a large initial.
class TextInitialUpper final : public Component {
public:
    void SetText(const std::string& text);

private:
    COMPONENT(TextInitialUpper, Component);
    Ref<Text> firstText;
    Ref<Text> secondText;
};

} // namespace drevan
