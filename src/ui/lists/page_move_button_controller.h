#pragma once

#include "engine/scene/component.h"

namespace drevan {

class ScrollManager;

/// The arrows beside a paged list. Each shows only while there is a page that way.
class PageMoveButtonController final : public Component {
public:
    void OnClickLeftScrollButton() { Turn(-1); }
    void OnClickRightScrollButton() { Turn(1); }

private:
    COMPONENT(PageMoveButtonController, Component);
    void OnCreate() override { Show(false, false); }
    void OnFrame() override { Show(CanTurn(-1), CanTurn(1)); }

    bool CanTurn(int way) const;
    void Turn(int way);
    void Show(bool left, bool right);

    Ref<ScrollManager> _scrollManager;
    Ref<SceneObject> _leftButtonObj;
    Ref<SceneObject> _rightButtonObj;
};

} // namespace drevan
