/*
 * Declares the page that offers the ways to transfer an account, by code or by social login.
 */
#pragma once

#include "ui/pages/modes/title.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class InheritMenu;
class TemplateCreate;

/// The title's transfer menu.
class TitleInheritTop : public UIBase {
public:
    // Must run before Open and OnClose, which use the menu and the callback set here.
    void Initialize(Callback<void()> codeInherit, Callback<void()> fbInherit, Callback<void()> onClose);
    void OnClose();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_InheritTop; }
    void Open() override;
    void BackKeyClose() override { OnClose(); }

private:
    COMPONENT(TitleInheritTop, UIBase);

    Ref<TemplateCreate> _inheritMenuCreate;
    Ref<InheritMenu> _inheritMenu;
    Callback<void()> _closeCallback;
};

} // namespace drevan
