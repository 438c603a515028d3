/*
 * Lets the player change their name in steps: the field cuts the entry to length, the server
 * validates it, the player confirms, and a second call makes the change. A refusal at either
 * server step ends in ShowNameRefused, which clears the field and puts the caret back. After
 * success the new name is written to the login data, the player data and the local save, and the
 * page closes.
 */
#include "home/menu/menu_page_change_name.h"

#include "api/login/account_calls.h"
#include "api/login/login.h"
#include "assets/sound/sound_manager.h"
#include "data/save/local_saved_objects.h"
#include "data/text/localize.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/ui/controls/input_field.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_user_info.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/menu.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(MenuPageChangeName, FIELDS(inputUserNameText, inputField),
       HANDLERS(OnClickClose, OnEndInputText, OnEnterPlayerName));

void MenuPageChangeName::OnBegin() {
    inputField->filter = Valid;
}

void MenuPageChangeName::Open() {
    Super::Open();
    Sound().PlaySeWindowOpen();
    // With no name stored, the field keeps whatever text it has.
    if (const std::string& name = Player().userData.name; !name.empty()) {
        inputField->SetText(name);
    }
}

void MenuPageChangeName::OnClickClose() {
    Sound().PlaySeCancel();
    // ChangeName also ends here after a server answer, by which time the player may have left the
    // page. The mode test keeps a late answer from pulling them off another one.
    if (_mpb && _mpb->transitMode() == transit::Menu_MenuChangeName) {
        _mpb->TransitTo(transit::Menu_MenuPageUserInfo);
    }
}

void MenuPageChangeName::FocusInput() {
    inputField->Focus();
}

void MenuPageChangeName::OnEndInputText(const std::string& text) {
    // A copy, because `text` may be the field's own.
    const std::string entered = text;
    // The length is counted in UTF-16 units, not bytes. If the limit were 10, ten kana of three
    // UTF-8 bytes each would still fit, while a character outside the basic plane would use up
    // two.
    if (Utf16Length(entered) > USER_NAME_LIMIT_NUM) {
        inputField->SetText(std::string(Utf16Substring(entered, 0, USER_NAME_LIMIT_NUM)));
    }
    CheckInputText(entered, Bind([this] { inputField->SetText(""); }), NameType::UserName);
}

void MenuPageChangeName::OnEnterPlayerName() {
    Sound().PlaySeOk();
    // The name is read from the text object, not from inputField itself.
    if (const std::string name = inputUserNameText->text(); !name.empty()) {
        QvApi::Request_UserNameValidate(name, Bind(&MenuPageChangeName::OnConfirmNameDialog));
    } else {
        // Nothing is asked of the server for an empty name; the caret in the field shows where one is to go.
        FocusInput();
    }
}

void MenuPageChangeName::OnConfirmNameDialog(bool ok, const std::string& checkedName, ResponseCode rescode) {
    if (ok) {
        // The dialog shows the name that the check handed back, and the callback keeps its own
        // copy of it. Any button but Yes leaves the name as it is and the page open.
        AskToConfirm(*CreateAlignedDialog(DialogSizeType::S, TextAlign::Top), checkedName,
                     Bind([this, checkedName](int button) {
                         if (button == ClickType::Yes) {
                             ChangeName(checkedName);
                         }
                     }));
        return;
    }
    ShowNameRefused(checkedName, rescode);
}

void MenuPageChangeName::ShowNameRefused(const std::string& name, ResponseCode rescode) {
    // Only a forbidden word gets the message that names the refused text, shown as plain; other
    // codes get the general error.
    const bool refused = rescode == ResponseCode::USER_NAMENGWORD;
    const std::string message = refused ? RefusalMessage(name, NameType::UserName) : Localize("ER_CNT_TIT_01");
    // The field is cleared and focused once the box is answered, so the player can type a new name
    // straight away.
    MessageBox{.anchor = TextAlign::Top, .message = message, .plain = refused}.Show(Bind([this] {
        inputField->SetText("");
        FocusInput();
    }));
}

void MenuPageChangeName::ChangeName(const std::string& name) {
    QvApi::Call_player_namechange(
        name, Bind([this, name](ResponseCode code, std::shared_ptr<Response_player_namechange> response) {
            // The check let the name pass, but the change may still refuse it.
            if (code != ResponseCode::SUCCESS || !response) {
                // A success code without a response also lands here, and since that code isn't the
                // forbidden-word one it shows the general error.
                ShowNameRefused(name, code);
                return;
            }
            // The name in the response is used, not the one sent, so the client holds what the
            // server answered. The player data is set before UpdateUserInfo so that the refresh
            // comes after the new name is in place.
            QvApi::AuthInfo().userName = response->name;
            Player().userData.name = response->name;
            UserInfoHub().UpdateUserInfo();
            LocalSavedObjects::SaveUserName(response->name);
            OnClickClose();
        }));
}

} // namespace drevan
