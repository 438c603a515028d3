#pragma once

#include "engine/scene/component.h"

namespace drevan {

class InputField;
class Text;

/// The count of characters under a name field, which says so when the field's limit has stopped the typing: a name
/// typed past it is otherwise cut without a word.
class NameLengthNote final : public Component {
public:
    void Show(const std::string& name);

private:
    COMPONENT(NameLengthNote, Component);
    void OnBegin() override;

    Ref<InputField> _field;
    Ref<Text> _text;
};

} // namespace drevan
