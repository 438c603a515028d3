#pragma once

#include "invasion/windows/base_invasion_window.h"

namespace drevan {

struct WardData;

/// How many of the player's units a ward holds captive, with a button on either side for what to do about them.
class JailControlUIPart : public BaseInvasionUIPart {
public:
    /// The part has no centre button: `centerCallback` is not kept. Shows the model's selected ward.
    void Initialize(Callback<void()> leftCallback, Callback<void()> centerCallback, Callback<void()> rightCallback);
    void UpdateInformation(const WardData& ward);

    void OnLeftButton();
    void OnRightButton();

private:
    COMPONENT(JailControlUIPart, BaseInvasionUIPart);

    Ref<Text> titleText;
    Ref<Text> countText;
    Ref<Text> leftText;
    Ref<Text> rightText;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Callback<void()> leftButtonCallback;
    Callback<void()> rightButtonCallback;
};

} // namespace drevan
