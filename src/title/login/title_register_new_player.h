/*
 * Adapts the name-change page to the title: it appears in the title's own mode and runs a callback
 * on the back key.
 */
#pragma once

#include "home/menu/menu_page_change_name.h"
#include "ui/pages/modes/title.h"

namespace drevan {

/// The name entry of a sign-up.
class TitleRegisterNewPlayer : public MenuPageChangeName {
public:
    void SetData(Callback<void()> onBack) { _onBack = std::move(onBack); }

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_BootInputUserName; }
    // Needs the callback from `SetData` to be set first.
    void BackKeyClose() override;

private:
    COMPONENT(TitleRegisterNewPlayer, MenuPageChangeName);
    Callback<void()> _onBack;
};

} // namespace drevan
