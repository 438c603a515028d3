/*
 * Carries the menu pages that move an account to another device, by a transfer code or by a social
 * login. MenuPageInheritTop offers the two ways and reports the server's link status,
 * MenuPageBackup issues codes and does the linking and unlinking, and MenuPageFacebookInherit
 * shows the link's state. Each server step starts in the callback of the one before, and a failed
 * request ends the chain without calling the success callback. The social id is kept in SaveData,
 * and is changed there after the server has agreed.
 */
#include "home/menu/menu_page_inherit.h"

#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "home/transfer/facebook_back_up_menu.h"
#include "home/transfer/inherit_calls.h"
#include "home/transfer/inherit_menu.h"
#include "shell/services/facebook_manager.h"
#include "shell/shared_objects_managers.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/menu.h"
#include "ui/widgets/template_create.h"

namespace drevan {
namespace {

void ToMenuTop(Vosk::IManagerPageBase& host) {
    Sound().PlaySeCancel();
    host.TransitTo(transit::Menu_MenuPageTop);
}

/// A yes/no question of the social login; `onYes` runs on yes and `onOther` on any other button.
void Ask(const char* titleKey, const char* messageKey, Callback<void()> onYes, Callback<void()> onOther = {}) {
    CreateAlignedDialog(DialogSizeType::S)
        ->CreateYesNoDialog(Localize(titleKey), Localize(messageKey),
                            [onYes, onOther](int button) { button == ClickType::Yes ? onYes() : onOther(); });
}

} // namespace

SCHEMA(MenuPageInheritTop, FIELDS(_inheritMenuCreate), HANDLERS(OnClickClose));
SCHEMA(MenuPageBackup, HANDLERS(OnClickDoBackup, OnClickClose));
SCHEMA(MenuPageInheritIssue);
SCHEMA(MenuPageFacebookInherit, FIELDS(_facebookBackUpCreate), HANDLERS(OnClickClose));

void MenuPageInheritTop::Initialize(Callback<void()> codeInherit, Callback<void(int)> fbInherit) {
    // The menu is made once; a later call just gives it new callbacks.
    if (!_inheritMenu) {
        _inheritMenu = _inheritMenuCreate->Create()->GetComponent<InheritMenu>();
    }
    _inheritMenu->SetCallback(
        std::move(codeInherit), [fbInherit] { OnClickFacebookInherit(fbInherit); },
        Bind(&MenuPageInheritTop::OnClickClose));
}

// Initialize has to run before the first opening, since it makes _inheritMenu. The notice is shown
// at every opening.
void MenuPageInheritTop::Open() {
    Super::Open();
    _inheritMenu->SetText(false);
    MessageBox{DialogSizeType::L, TextAlign::TopLeft, Localize("BO_IHT_DCT_TIT_01"), Localize("BO_IHT_DCT_TXT_02")}
        .Show();
}

void MenuPageInheritTop::OnClickClose() {
    ToMenuTop(*_mpb);
}

// Asks about the id in SaveData, not the one now logged in. Being static, it captures nothing but
// the callback, so the answer does not depend on a page.
void MenuPageInheritTop::OnClickFacebookInherit(Callback<void(int)> fbCallback) {
    QvApi::Call_facebook_check(
        QvApi::Create_facebook_check(SaveData::Get().GetFacebookId()),
        [fbCallback](ResponseCode result, std::shared_ptr<Response_facebookinherit_check> response) {
            if (result == ResponseCode::SUCCESS) {
                fbCallback(response->status);
            }
        });
}

void MenuPageBackup::SetData(Callback<void()> onBackCallback) {
    _onBackCallback = onBackCallback;
    IssueDialog->SetActive(false);
    // The flag from OnLogin is dropped: onBackCallback runs whichever value it has.
    OnLogin([onBackCallback](bool) { onBackCallback(); });
}

void MenuPageBackup::OnClickDoBackup() {
    // Changes the mode itself instead of using the callback given to SetData. This page counts the
    // issue mode as its own, so it stays up under the view of the code.
    OnLogin(Bind([this](bool) { _mpb->TransitTo(transit::Menu_MenuPageInheritIssue); }));
}

void MenuPageBackup::OnClickClose() {
    ToMenuTop(*_mpb);
}

// Runs in up to four steps: log in, ask the server whose login this is, put the question if it is
// another account's, and save. Both other outcomes of LoginOperation lead to the same message from
// CancelFacebook.
void MenuPageBackup::OnClickFacebook(Callback<void()> onSuccessCallback) {
    Sound().PlaySeOk();
    ManagerHub().facebookManager->LoginOperation(
        Bind([this, onSuccessCallback] {
            QvApi::Call_facebook_check(
                QvApi::Create_facebook_check(ManagerHub().facebookManager->userId()),
                Bind([this, onSuccessCallback](ResponseCode result,
                                               std::shared_ptr<Response_facebookinherit_check> response) {
                    if (result != ResponseCode::SUCCESS) {
                        return;
                    }
                    // Defferent is the one status that needs the player's consent; any other goes
                    // straight to saving.
                    if (FacebookManager::InheritStatus(response->status) == FacebookManager::InheritStatus::Defferent) {
                        CheckOverrideSave(Bind(&MenuPageBackup::SaveFacebook, onSuccessCallback));
                    } else {
                        SaveFacebook(onSuccessCallback);
                    }
                }));
        }),
        CancelFacebook, CancelFacebook);
}

// Any button but yes shows the cancel message, and nothing is sent to the server.
void MenuPageBackup::CheckOverrideSave(Callback<void()> onSave) {
    Ask("BO_FB_COO_05", "BO_FB_COO_06", std::move(onSave), CancelFacebook);
}

void MenuPageBackup::SaveFacebook(Callback<void()> onSuccessCallback) {
    // Taken once and captured, so that the id stored at the end is the one that was sent, even if
    // the login changes while the request is out.
    const std::string socialId = ManagerHub().facebookManager->userId();
    QvApi::Call_facebook_save(
        QvApi::Create_facebook_save(socialId),
        [onSuccessCallback, socialId](ResponseCode result, std::shared_ptr<QvApiResponseBase>) {
            if (result != ResponseCode::SUCCESS) {
                return;
            }
            MessageBox{.title = Localize("BO_FB_COO_03"), .message = Localize("BO_FB_COO_04")}.Show();
            // Runs before the id is stored, so a callback that reads SaveData still finds the
            // previous id.
            onSuccessCallback();
            SaveData::Get().SetFacebookId(socialId);
            SaveData::Get().SaveSlot();
        });
}

void MenuPageBackup::DeleteFacebook(Callback<void()> onSuccessCallback) {
    // The stored id names the link to remove, so no login is needed here. It is read before the
    // question, and the request uses it whenever the answer comes.
    const std::string socialId = SaveData::Get().GetFacebookId();
    Ask("BO_FB_COO_07", "BO_FB_COO_08", [onSuccessCallback, socialId] {
        QvApi::Call_facebook_delete(QvApi::Create_facebook_delete(socialId), [onSuccessCallback](
                                                                                 ResponseCode result,
                                                                                 std::shared_ptr<QvApiResponseBase>) {
            if (result != ResponseCode::SUCCESS) {
                return;
            }
            // The success callback is handed to the message box here, whereas SaveFacebook calls
            // its own directly.
            MessageBox{.title = Localize("BO_FB_COO_09"), .message = Localize("BO_FB_COO_10")}.Show(onSuccessCallback);
            SaveData::Get().SetFacebookId("");
            SaveData::Get().SaveSlot();
        });
    });
}

void MenuPageBackup::CancelFacebook() {
    MessageBox{.title = Localize("BO_FB_COO_ERROR_01"), .message = Localize("BO_FB_COO_ERROR_02")}.Show();
}

// The two actions receive a continuation of their own, which is why MenuPageBackup's
// OnClickFacebook and DeleteFacebook fit them. As in MenuPageInheritTop, the menu is made on the
// first call and reused after it.
void MenuPageFacebookInherit::Initialize(Action facebookCallback, Action logoutFaceboolCallback) {
    if (!_facebookBackUpMenu) {
        _facebookBackUpMenu = _facebookBackUpCreate->Create()->GetComponent<FacebookbackUpMenu>();
    }
    _facebookBackUpMenu->SetStatus(false, false);
    _facebookBackUpMenu->SetCallback(Bind(&MenuPageFacebookInherit::OnClickClose), std::move(facebookCallback),
                                     std::move(logoutFaceboolCallback));
}

void MenuPageFacebookInherit::SetLoginState(int state) {
    // Any status but Same, Defferent included, shows as not logged in.
    _facebookBackUpMenu->SetLoginState(FacebookManager::InheritStatus(state) == FacebookManager::InheritStatus::Same);
}

void MenuPageFacebookInherit::OnClickClose() {
    ToMenuTop(*_mpb);
}

} // namespace drevan
