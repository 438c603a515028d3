#pragma once

#include "ui/pages/modes/title.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class Text;

/// Asks whether to delete the downloaded archives, does so, and restarts the game.
class TitleCashClear : public UIBase {
public:
    void SetData(Callback<void()> onBackCallback) { _onBackCallback = std::move(onBackCallback); }
    void OnClickYes();
    void OnClickBack();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_TitleCacheClear; }
    void Open() override;
    void BackKeyClose() override { OnClickBack(); }

private:
    COMPONENT(TitleCashClear, UIBase);
    Routine ClearCache();

    Ref<Text> _messageText;
    Ref<SceneObject> _buttons;
};

} // namespace drevan
