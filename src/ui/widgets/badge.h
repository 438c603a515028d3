#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// A count, or a mark, on the corner of a button. It hides its own object when there is nothing to tell.
class Badge final : public Component {
public:
    /// Above 99 it reads "99+".
    void SetData(int index);
    /// An exclamation mark.
    void SetData(bool active);
    int index() const { return _index; }

private:
    COMPONENT(Badge, Component);
    void Show(int index);

    Ref<Text> _text;
    int _index = 0;
};

} // namespace drevan
