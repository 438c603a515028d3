#pragma once

#include "engine/ui/events/input_module.h"

namespace drevan {

/// The game's input module. It lets one click through per frame however many fingers lift in it, and sends the
/// selected object move, submit and cancel keys.
class CustomInputModule final : public InputModule {
public:
    NESTED_ENUM(InputMode, Mouse, Buttons);

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    /// The rate at which a held direction repeats, and the seconds before it starts to.
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

    InputMode inputMode() const { return InputMode::Mouse; }
    bool allowActivationOnMobileDevice() const { return forceModuleActive; }
    void SetAllowActivationOnMobileDevice(bool allow) { forceModuleActive = allow; }

    void TrackPointer() override;
    bool WantsToActivate() const override;
    void Activate() override;
    void Process() override;

private:
    COMPONENT(CustomInputModule, InputModule);

    bool AllowFingerClick() override { return _clicksThisFrame++ == 0; }
    Vec2 RawMovement() const;
    bool SendMove();
    void SendSubmitAndCancel();

    float m_PrevActionTime = 0;
    Vec2 m_LastMoveVector{0};
    int m_ConsecutiveMoveCount = 0;
    Vec2 m_LastMousePosition{0};
    Vec2 m_MousePosition{0};
    int _clicksThisFrame = 0;
};

} // namespace drevan
