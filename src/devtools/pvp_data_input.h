#pragma once

#include "devtools/debug_cheat_command.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace drevan {

class CanvasGroup;
class Dropdown;
class InputField;
class PvPDataInfo;
class Text;

/// The developers' page of the player's PvP standing: rates, status, tickets, medals and the first cradle, sent to the
/// server as one command. It is a page of the cheat menu and works while its page is shown.
class PVPDataInput : public Component {
public:
    NESTED_ENUM(FadeState, Fade_Off, Fade_On);

    void ReloadHomeData();
    void InputButtonInitialValue();
    void OnclickPVPStateInputButton();
    void On_CheatPvp();
    void SendDebugCommand(const std::string& path, const DebugForm& form, Callback<void()> onComplete);
    void MessageBox(const std::string& message, Callback<void()> onClose);

    bool semaphore = false;
    bool dirtyFlag = false;
    int UpdateState = 0;
    bool PVPActiveSatet = false;
    int Rate_1 = 0;
    int Rate_2 = 0;
    FadeState fadeState = FadeState::Fade_Off;

private:
    COMPONENT(PVPDataInput, Component);
    void OnBegin() override;
    void OnFrame() override;
    void FadeStep();
    /// The shown numbers go where the fields are typed.
    void SetNumber(size_t index, const std::string& text);

    std::vector<Ref<Dropdown>> inputButtonValue;
    std::vector<Ref<InputField>> inputButton_text;
    std::vector<Ref<Text>> inputButtonText;
    Ref<InputField> SoulAmaunt, MedalAmaunt, PointAmaunt;
    std::shared_ptr<PvPDataInfo> playerPVPData;
    Ref<DebugCheatCommand> commandSender;
    Ref<SceneObject> DebugPVPMenuPage_obj;
    Ref<SceneObject> PVP_obj;
    Ref<CanvasGroup> FadeBg, CautionText;
    Ref<SceneObject> FilterBg;
    Ref<Text> CautionText_text;
    Ref<SceneObject> Late_PVP_Up;
    /// The controls, apart from the page's background that `FadeBg` fades.
    Ref<CanvasGroup> _form;
};

} // namespace drevan
