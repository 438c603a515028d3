#pragma once

#include "ui/pages/modes/title.h"
#include "ui/pages/ui_base.h"

// The pages that stand in front of the title until the start-up call has succeeded.
namespace drevan {

class Button;
class Text;

/// The notice that shows while the start-up call runs.
class TitleAttention : public UIBase {
public:
    void SetData(Callback<void()> countDownFinishCallback);

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_TitleAttention; }
    void Open() override;
    void OnFrame() override;

private:
    COMPONENT(TitleAttention, UIBase);

    /// Time during a call does not count.
    float _waitTime = 0;
    Ref<Text> message;
    float _countTime = 0;
    Callback<void()> _countDownFinish;
};

/// The server's maintenance message. Its button comes late, so that players do not hammer the server.
class BootMaintenance : public UIBase {
public:
    void SetData(const std::string& msg, Callback<void()> onClose);
    void OnBackButton() { onClickBack(); }

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_BootMaintenance; }
    void Open() override;

private:
    COMPONENT(BootMaintenance, UIBase);

    Ref<Text> textField;
    Ref<Button> backButton;
    Callback<void()> onClickBack;
};

/// Says that the server wants a newer client. There is no way on from here.
class BootNewVersion : public UIBase {
public:
    void SetData(std::string storeLink) { store = std::move(storeLink); }
    void OnClickGotoStore();

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Title_BootNewVersion; }

private:
    COMPONENT(BootNewVersion, UIBase);
    std::string store;
};

} // namespace drevan
