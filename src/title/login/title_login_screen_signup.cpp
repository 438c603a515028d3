/*
 * Runs the sign-up from the name entry to the new account. The entered name is sent to be checked,
 * the player confirms the checked name, and the account is then made with it. `_busy` is held from
 * the name request until its dialog is answered, and again while the sign-up runs, so repeated
 * taps send no second request. After a success the tutorial progress is fetched before
 * `onCompSignup` is told.
 */
#include "api/boot_info.h"
#include "api/errors/error_dialogs.h"
#include "api/network_events.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_guides.h"
#include "shell/title_restart.h"
#include "title/login/title_login_screen.h"
#include "title/login/title_register_new_player.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui/dialogs/message_box.h"
#include "ui/input/name_rules.h"
#include "units/player/player_data.h"

namespace drevan {

void TitleLoginScreen::RegisterNewPlayer() {
    rookiePlayer = true;
    QvApi::QvNotify_RequestEvent("");
    // The page runs this callback on the back key, so Back submits the name too or, with an empty
    // field, puts the caret there.
    titleRegisterNewPlayer->SetData(Bind(&TitleLoginScreen::OnEnterPlayerName));
    StartRoutine(ShowRegistration());
}

Routine TitleLoginScreen::ShowRegistration() {
    co_await EndOfFrame();
    if (messageText) {
        messageText->SetText("@新規登録");
    }
    // Ends the request event that RegisterNewPlayer began; the two must stay paired.
    QvApi::QvNotify_ResponseEvent("", ResponseCode::SUCCESS);
}

void TitleLoginScreen::OnEnterPlayerName() {
    Sound().PlaySeOk();
    const std::string name = inputUserNameText->text();
    if (name.empty()) {
        // An empty name is never sent; the caret put in the field shows the player where the name goes, as the menu's
        // name page does.
        if (!_busy) {
            titleRegisterNewPlayer->FocusInput();
        }
        return;
    }
    if (!std::exchange(_busy, true)) {
        QvApi::Request_UserNameValidate(name, Bind(&TitleLoginScreen::OnConfirmNameDialog));
    }
}

void TitleLoginScreen::OnConfirmNameDialog(bool ok, const std::string& checkedName, ResponseCode rescode) {
    if (ok) {
        const auto dialog = CreateAlignedDialog(DialogSizeType::S, TextAlign::Top);
        dialog->SetTitleTextFontSize(30);
        MenuPageChangeName::AskToConfirm(*dialog, checkedName, Bind([this, checkedName](int button) {
            // Released for either button: after No the name can be entered again, and after Yes
            // ExecuteSignup takes the flag itself and would return at once if it were still set.
            _busy = false;
            if (button == ClickType::Yes) {
                // The sign-up uses the name that was checked and confirmed, not whatever the input
                // field holds by now.
                _userName = checkedName;
                Player().userData.name = checkedName;
                ExecuteSignup();
            }
        }));
    } else if (rescode == ResponseCode::USER_NAMENGWORD) {
        MessageBox{.anchor = TextAlign::Top,
                   .message = NameRules::RefusalMessage(checkedName, NameRules::NameType::UserName),
                   .plain = true}
            .Show(Bind([this] {
                _busy = false;
                titleRegisterNewPlayer->FocusInput();
            }));
    } else if (QvApi::isErrorDialogShow()) {
        // An error dialog is already up and tells the player, so only the flag is released.
        _busy = false;
    } else {
        MessageBox{.anchor = TextAlign::Top, .message = Localize("ER_CNT_TIT_01"), .buttonKey = "HO_MNU_TIT_01"}.Show(
            Bind([this] {
                _busy = false;
                ReloadTitle();
            }));
    }
}

void TitleLoginScreen::ExecuteSignup() {
    Sound().PlaySeDecision();
    if (std::exchange(_busy, true)) {
        return;
    }
    nameDialog->SetActive(false);
    QvApi::Boot_SignupAsNewUser(
        _userName, Bind([this](BootLoginResultCode result, const std::vector<std::string>&) { OnSignup(result); }));
}

void TitleLoginScreen::OnSignup(BootLoginResultCode result) {
    _busy = false;
    if (result == BootLoginResultCode::Ok) {
        // The account is made and the next launch logs in to it: the prologue is owed from now on, even to a launch
        // that ends before it.
        SaveData::Get().SaveFlag(SaveData::SaveFlagType::GamePrologue);
        // The account exists by now, so a failure here reloads the title after the error dialog
        // instead of returning to the sign-up.
        const auto onRefused = Bind([this] { StartRoutine(QvApi::AfterErrorDialog(ReloadTitle)); });
        GuideHub().tutorialManager->GetTutorialProgress(Bind([this] { onCompSignup(true); }), onRefused);
    } else if (!QvApi::isErrorDialogShow()) {
        // This code has a dialog only for a player who is logged in.
        BootInfo::Misc& misc = BootInfo::Get().misc;
        // Raised for this one call and lowered right after it, as nobody is logged in.
        misc.isLoggedIn = true;
        QvApi::DisplayErrorResultDialog(ResponseCode::INTERNAL_ERROR, "");
        misc.isLoggedIn = false;
    }
}

} // namespace drevan
