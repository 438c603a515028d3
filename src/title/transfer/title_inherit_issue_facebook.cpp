/*
 * Runs the takeover of an account through a social login. A press on the menu starts the login,
 * then CheckStatus asks the server how the linked account relates to this one, and LoadFacebook
 * fetches its ids and stores them. The caller's callback is handed along the whole way and runs
 * only after the ids are stored. A cancelled login, an account that is the same and one that does
 * not match each end in a message.
 */
#include "title/transfer/title_inherit_issue_facebook.h"

#include "api/errors/error_dialogs.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "home/transfer/facebook_back_up_menu.h"
#include "home/transfer/inherit_calls.h"
#include "home/transfer/title_inherit.h"
#include "shell/services/facebook_manager.h"
#include "shell/shared_objects_managers.h"
#include "ui/dialogs/message_box.h"
#include "ui/widgets/template_create.h"

namespace drevan {

SCHEMA(TitleInheritIssueFacebook, FIELDS(_facebookBackUpCreate));

void TitleInheritIssueFacebook::Initialize(Callback<void()> onBack) {
    // The menu is created once and kept; a later Initialize only gives it new callbacks.
    if (!_facebookBackUpMenu) {
        _facebookBackUpMenu = _facebookBackUpCreate->Create()->GetComponent<FacebookbackUpMenu>();
    }
    _facebookBackUpMenu->SetCallback(onBack, Bind(&TitleInheritIssueFacebook::OnClickFacebook), {});
    // Moved last, because the menu has to receive its copy of onBack first.
    _onBackCallback = std::move(onBack);
}

void TitleInheritIssueFacebook::Open() {
    Super::Open();
    _facebookBackUpMenu->SetStatus(true, false);
}

void TitleInheritIssueFacebook::OnClickFacebook(Callback<void()> callback) {
    Sound().PlaySeOk();
    // The same message serves both of the other outcomes of the login.
    ManagerHub().facebookManager->LoginOperation(Bind(&TitleInheritIssueFacebook::CheckStatus, callback),
                                                 CancelFacebook, CancelFacebook);
}

void TitleInheritIssueFacebook::CheckStatus(Callback<void()> callback) {
    QvApi::Call_facebook_check(
        QvApi::Create_facebook_check(ManagerHub().facebookManager->userId()),
        Bind([this, callback](ResponseCode result, std::shared_ptr<Response_facebookinherit_check> response) {
            // FAILURE gets a dialog and then leaves through the next test, as does any other
            // result but SUCCESS; the response is read only after that.
            if (result == ResponseCode::FAILURE) {
                QvApi::Error_Dialog(result, ApiErrorLevel::FATAL);
            }
            if (result != ResponseCode::SUCCESS) {
                return;
            }
            switch (FacebookManager::InheritStatus(response->status)) {
            case FacebookManager::InheritStatus::Same: ErrorSameAcount(); break;
            case FacebookManager::InheritStatus::None: ErrorMismatch(); break;
            // Any status other than Same and None goes on to the takeover.
            default: LoadFacebook(callback);
            }
        }));
}

void TitleInheritIssueFacebook::LoadFacebook(Callback<void()> onSuccessCallback) {
    // Not bound: once the server has moved the account, its new ids must be stored whatever became of the page.
    QvApi::Call_facebook_load(
        QvApi::Create_facebook_load(ManagerHub().facebookManager->userId()),
        [onSuccessCallback](ResponseCode result, std::shared_ptr<Response_facebookinherit_load> response) {
            switch (result) {
            case ResponseCode::SUCCESS:
                // The new ids are stored before the callback runs, so whatever it starts finds the
                // new account in place.
                TakeOverAccount(response->userId, response->uuid);
                onSuccessCallback();
                break;
            case ResponseCode::FAILURE: QvApi::Error_Dialog(result, ApiErrorLevel::FATAL); break;
            // The server can still refuse at this point for the reasons CheckStatus looked for, so
            // both messages are needed here too.
            case ResponseCode::API_RES_INHERIT_SAME_ACCOUNT: ErrorSameAcount(); break;
            case ResponseCode::API_RES_FACEBOOK_KEY_MISMATCH: ErrorMismatch(); break;
            default: break;
            }
        });
}

void TitleInheritIssueFacebook::ErrorSameAcount() {
    MessageBox{.title = Localize("BO_FB_IHT_ERROR_01"), .message = Localize("BO_FB_IHT_ERROR_02")}.Show();
}

void TitleInheritIssueFacebook::ErrorMismatch() {
    MessageBox{.title = Localize("BO_FB_IHT_ERROR_01"), .message = Localize("BO_FB_IHT_ERROR_03")}.Show();
}

void TitleInheritIssueFacebook::CancelFacebook() {
    MessageBox{.title = Localize("BO_FB_COO_ERROR_01"), .message = Localize("BO_FB_COO_ERROR_02")}.Show();
}

} // namespace drevan
