#pragma once

#include "invasion/top/menu_catalog.h"

namespace drevan {

/// The menu column of the invasion top: besides folding its buttons out, it slides its rail out with them and turns
/// its arrow to point back the way it came.
class InvasionMenu : public MenuCatalog {
public:
    void InitAnim() override;
    void AnimPlay(bool forward) override;
    /// The rail goes in with the buttons.
    void ForceClose() override;
    /// The arrow points back while the menu is out.
    void OnFinishAnim();
    /// Every button where the menu out puts it.
    void SetInivasion();
    /// Every button where the menu in puts it.
    void SetInivasionClose();
    bool IsToOut() const { return isToOut; }

    void OnClickToHome();

private:
    COMPONENT(InvasionMenu, MenuCatalog);
    void OnCreate() override;

    Ref<RectTween> _rectAnim;
    Ref<SceneObject> _arrowUI;
    bool isToOut = false;
};

} // namespace drevan
