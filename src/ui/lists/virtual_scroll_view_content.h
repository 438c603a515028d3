#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// A front layer that follows a scroll content sideways.
class VirtualScrollViewContent final : public Component {
private:
    COMPONENT(VirtualScrollViewContent, Component);
    void OnLateFrame() override;
    /// After the lists, which move their content in the late update too.
    int hookOrder() const override { return 10; }

    Ref<SceneObject> _backContent;
};

} // namespace drevan
