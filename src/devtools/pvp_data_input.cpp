#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/pvp_data_input.h"

#include "api/user_auth_info.h"
#include "data/run/scene_names.h"
#include "data/text/localize.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/pvp_data.h"
#include "pvp/pvp_data_info.h"
#include "pvp/server/pvp_lobby_calls.h"
#include "shell/shared_objects_scenes.h"
#include "title/title_scene.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/player/player_data_call.h"

namespace drevan {

SCHEMA(PVPDataInput,
       FIELDS(inputButtonValue, inputButton_text, inputButtonText, SoulAmaunt, MedalAmaunt, PointAmaunt,
              DebugPVPMenuPage_obj, FadeBg, CautionText, FilterBg, CautionText_text, Late_PVP_Up, _form),
       HANDLERS(OnclickPVPStateInputButton, On_CheatPvp));

namespace {

constexpr float kFadeStep = 0.05f;
constexpr int kNotJoined = 1;
/// How much of the form shows while it takes no taps.
constexpr float kDeafFormAlpha = 0.45f;
/// The home scene's PvP screen, whose shown children tell that the menu was opened over PvP.
constexpr std::string_view kPvPScreen = "PvPTop";

} // namespace

void PVPDataInput::OnBegin() {
    // The status choice's option index is what the command sends: joined 0, not joined 1.
    inputButtonValue.at(0)->SetOptions({Localize("DEV_PVP_JOINED"), Localize("DEV_PVP_NOT_JOINED_CHOICE")});
    ReloadHomeData();
    InputButtonInitialValue();
}

void PVPDataInput::ReloadHomeData() {
    QvApi::Call_login_home(QvApi::Create_login_home(), Bind([](bool, std::shared_ptr<Response_home_login>) {}));
    playerPVPData = SharedPvP();
}

void PVPDataInput::SetNumber(size_t index, const std::string& text) {
    inputButton_text.at(index)->SetText(text);
    inputButtonText.at(index)->SetText(text);
}

void PVPDataInput::InputButtonInitialValue() {
    inputButtonValue.at(1)->SetValue(0);
    inputButtonValue.at(2)->SetValue(0);
    Rate_1 = Rate_2 = 0;
    // Before any visit of PvP the record holds nothing, which reads as a player without a standing.
    const auto& data =
        playerPVPData && playerPVPData->userData ? playerPVPData->userData : std::make_shared<Response_pvp_getdata>();
    inputButtonValue.at(1)->SetValue(data->player.pvpRate - 1);
    inputButtonValue.at(2)->SetValue(data->player.pvpPreviousRate - 1);
    inputButtonValue.at(0)->SetValue(0);
    const auto& invasion = SharedInvasion();
    SetNumber(0, std::to_string(invasion ? invasion->invasionSoul.pvpTicket : 0));
    SetNumber(1, std::to_string(data->player.pvpMedal));
    const bool hasTreasure = !data->pvpTreasures.empty();
    inputButtonValue.at(3)->SetValue(hasTreasure ? data->pvpTreasures.front().treasureId : 0);
    SetNumber(2, hasTreasure ? std::to_string(data->pvpTreasures.front().point) : "0");
    CautionText->SetAlpha(0);
    commandSender = GetComponent<DebugCheatCommand>();
    fadeState = FadeState::Fade_Off;
}

void PVPDataInput::FadeStep() {
    const bool on = fadeState == FadeState::Fade_On;
    const auto step = [](const Ref<CanvasGroup>& group, bool up) {
        const float alpha = group->alpha();
        if (up && alpha < 1) {
            group->SetAlpha(std::min(1.0f, alpha + kFadeStep));
        } else if (!up && alpha > 0) {
            group->SetAlpha(std::max(0.0f, alpha - kFadeStep));
        }
    };
    step(FadeBg, !on);
    // The caution stands in the page's column: once faded out it leaves, so that no empty band stays above the form.
    if (on) {
        CautionText->object().SetActive(true);
    }
    step(CautionText, on);
    if (!on && CautionText->alpha() <= 0) {
        CautionText->object().SetActive(false);
    }
    // Outside PvP the caution says that nothing here can be set, so the form under it is dimmed and takes no taps. A
    // player set to not joined must still be able to choose another status: there the cover holds only the standing.
    const bool closed = on && !PVPActiveSatet;
    _form->SetAlpha(closed ? kDeafFormAlpha : 1);
    _form->interactable = !closed;
}

void PVPDataInput::OnFrame() {
    FadeStep();
    if (!DebugPVPMenuPage_obj->activeInHierarchy()) {
        UpdateState = 0;
        return;
    }
    if (UpdateState > 0) {
        OnclickPVPStateInputButton();
        return;
    }
    UpdateState = 1;
    InputButtonInitialValue();
    PVP_obj = Scenes::FindObject(kPvPScreen);
    PVPActiveSatet = false;
    if (PVP_obj) {
        for (const Ref<SceneObject>& child : PVP_obj->children()) {
            PVPActiveSatet = PVPActiveSatet || child->active();
        }
    }
    OnclickPVPStateInputButton();
}

void PVPDataInput::OnclickPVPStateInputButton() {
    const auto zeroStanding = [this] {
        SetNumber(0, "0");
        SetNumber(1, "0");
        inputButtonValue.at(3)->SetValue(0);
        SetNumber(2, "0");
    };
    if (!PVPActiveSatet) {
        Late_PVP_Up->SetActive(false);
        CautionText_text->SetText(Localize("DEV_PVP_OUTSIDE"));
        fadeState = FadeState::Fade_On;
        FilterBg->SetActive(true);
        return;
    }
    Late_PVP_Up->SetActive(true);
    if (inputButtonValue.at(0)->value() == kNotJoined) {
        fadeState = FadeState::Fade_On;
        FilterBg->SetActive(true);
        CautionText_text->SetText(Localize("DEV_PVP_NOT_JOINED"));
        zeroStanding();
    } else {
        fadeState = FadeState::Fade_Off;
        FilterBg->SetActive(false);
    }
}

void PVPDataInput::On_CheatPvp() {
    PvPDataInfo& pvp = PvP();
    if (!pvp.CurrentPvP()) {
        pvp.SetCurrentPvPInfo();
    }
    const auto season = pvp.CurrentPvP();
    const int pvpId = season ? season->pvpId : 0;
    pvp.pvpId = pvpId;
    Rate_1 = inputButtonValue.at(1)->value() + 1;
    Rate_2 = inputButtonValue.at(2)->value() + 1;
    if (inputButtonValue.at(0)->value() == kNotJoined) {
        SetNumber(0, "0");
        SetNumber(1, "0");
        inputButtonValue.at(3)->SetValue(0);
        SetNumber(2, "0");
    }
    const DebugForm form = {{"userId", QvApi::AuthInfo().userId},
                            {"pvpId", std::to_string(pvpId)},
                            {"pvpCurrentRate", std::to_string(Rate_1)},
                            {"pvpPreviousRate", std::to_string(Rate_2)},
                            {"pvpStatus", std::to_string(inputButtonValue.at(0)->value())},
                            {"pvpTicket", inputButtonText.at(0)->text()},
                            {"pvpMedal", inputButtonText.at(1)->text()},
                            {"pvpTreasureId", std::to_string(inputButtonValue.at(3)->value())},
                            {"pvpTreasureAssaultLevel", std::to_string(inputButtonValue.at(4)->value())},
                            {"pvpTreasurePoint", inputButtonText.at(2)->text()}};
    SendDebugCommand("debug/pvp", form, Bind([this] {
                         if (dirtyFlag) {
                             TitleScene::SoftReset(true);
                             SceneHub().OnChangeScene("Home", SceneNames::Title);
                         }
                     }));
}

void PVPDataInput::SendDebugCommand(const std::string& path, const DebugForm& form, Callback<void()> onComplete) {
    if (semaphore) {
        return;
    }
    semaphore = true;
    commandSender->SendCommand(path, form, Bind([this, onComplete](bool success, const std::string& message) {
                                   semaphore = false;
                                   dirtyFlag = success;
                                   MessageBox(message, onComplete);
                               }));
}

void PVPDataInput::MessageBox(const std::string& message, Callback<void()> onClose) {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    semaphore = true;
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog(Localize("DEV_CONFIRM"), message, "OK", Bind([this, onClose](int) {
                                  semaphore = false;
                                  onClose();
                              }));
}

} // namespace drevan

#endif
