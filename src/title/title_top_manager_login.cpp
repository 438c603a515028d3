#include "api/boot_info.h"
#include "api/errors/error_dialogs.h"
#include "api/login/startup_calls.h"
#include "data/run/launch_options.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/device/desktop.h"
#include "home/transfer/title_inherit.h"
#include "shell/shared_objects_notices.h"
#include "shell/title_restart.h"
#include "title/login/title_login_screen.h"
#include "title/title_scene.h"
#include "title/title_top_manager.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/title.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

void TitleTopManager::NextTouchStart() {
    if (!SaveData::Get().GetAgreement()) {
        IsBackKeyEnable = false;
        _loginScreen->DisplayConditionForSignup(Bind(&TitleTopManager::OnAnswerTerms));
    } else if (BootInfo::Get().IsUpdateGDPR()) {
        IsBackKeyEnable = true;
        _loginScreen->DisplayGDPR(Bind(&TitleTopManager::NextTouchStart));
    } else {
        ShowNoticesAndLogIn();
    }
}

void TitleTopManager::OnAnswerTerms(bool agree) {
    if (agree) {
        SaveData::Get().SetAgreement(true);
        NextTouchStart();
    } else {
        TitleLoginScreen::OnAgreeCondition(false);
        IsBackKeyEnable = true;
    }
}

void TitleTopManager::ShowNoticesAndLogIn() {
    PollingNotifications(Bind(&TitleTopManager::StratLoginSequence, false));
}

void TitleTopManager::PollingNotifications(Callback<void()> onComp) {
    const std::shared_ptr<Notification> notice = NoticeHub().PeekNotification();
    if (!notice) {
        onComp();
        return;
    }
    const Request_login_readnotification request(*notice);
    if (!notice->button) {
        CreateAlignedDialog(DialogSizeType::L)->CreateNoBtnCloseDialog(notice->title, notice->body);
        QvApi::Call_login_readnotification(request);
        return;
    }
    const auto onRead = Bind([this, onComp](bool success, std::shared_ptr<Response_login_readnotification>) {
        // The notice has been shown: one that the server will not mark as read comes again at the next launch, not
        // at every tap of this one.
        NoticeHub().DequeueNotification();
        if (success) {
            PollingNotifications(onComp);
            return;
        }
        _titleScene->StartRoutine(QvApi::AfterErrorDialog(Bind([this, onComp] { PollingNotifications(onComp); })));
    });
    MessageBox{.size = DialogSizeType::L, .title = notice->title, .message = notice->body}.Show(
        [request, onRead] { QvApi::Call_login_readnotification(request, onRead); });
}

bool TitleTopManager::IsDisableBtnDialog() {
    if (std::ranges::all_of(NoticeHub().notifications, &Notification::button)) {
        return false;
    }
    ShowNoticesAndLogIn();
    return true;
}

void TitleTopManager::StratLoginSequence(bool signup) {
    _loginScreen->Open();
    _loginScreen->SetData(Bind(&TitleTopManager::StratLoginSequence));
    QvApi::Boot_Login(
        Bind([this, signup](BootLoginResultCode result, const std::vector<std::string>&) { OnLogin(signup, result); }));
}

namespace {

/// Why the server no longer knows this device's account. Where the local server found its store damaged at this
/// launch, and could not read this account of it, that is the reason, rather than a transfer the player never made.
std::string LostAccountMessage() {
    const std::string& userId = QvApi::AuthInfo().userId;
    if (const std::string& copy = LaunchOptions::Current().serverStoreDamaged; !copy.empty()) {
        return Localize("ER_TXT_005_DAMAGED", userId, copy);
    }
    return Localize("ER_TXT_005", userId);
}

} // namespace

void TitleTopManager::OnLogin(bool signup, BootLoginResultCode result) {
    using enum BootLoginResultCode;
    switch (result) {
    case Ok: PrepareForNewGame(signup, Bind(&TitleTopManager::ContinueAfterLogin)); break;
    case Signup_required:
        _titleScene->TransitTo(transit::Title_BootInputUserName);
        _loginScreen->RegisterNewPlayer();
        break;
    case Update_app:
    case Maintenance: ReloadTitle(); break;
    case Maintenance_Registration:
        HideOut(false);
        _isStartFlg = false;
        break;
    case AppPause: ErrorMessageBox("", Localize("BO_10"), Desktop::Quit); break;
    case Error:
        _isStartFlg = false;
        ErrorMessageBox("", Localize("ER_CNT_TXT_01"), ReloadTitle);
        break;
    case InheritedUUID:
        ErrorMessageBox("", LostAccountMessage(), [] {
            SaveData::Get().Delete();
            ReloadTitle();
        });
        break;
    case ProtocolError: break;
    }
}

void TitleTopManager::ErrorMessageBox(const std::string& title, const std::string& message, Callback<void()> onClose) {
    MessageBox{.title = title, .message = message}.Show(std::move(onClose));
}

void TitleTopManager::PrepareForNewGame(bool signup, Callback<void()> onCloseInherit) {
    const Callback<void()> playPrologue =
        Bind([this, onCloseInherit] { _titleScene->PlayGamePrologue(onCloseInherit); });
    if (signup) {
        SaveData::Get().SaveFlag(SaveData::SaveFlagType::GamePrologue);
        _titleScene->ChangeTitleMode(transit::Title_TitleInherit);
        _inherit->SetData(playPrologue);
    } else if (SaveData::Get().GetFlag(SaveData::SaveFlagType::GamePrologue)) {
        playPrologue();
    } else {
        onCloseInherit();
    }
}

void TitleTopManager::ContinueAfterLogin() {
    BootInfo::Get().misc.isLoggedIn = true;
    // From the login on the game is on its way in: the download's question and its page stand over the loading cover,
    // not over the title's buttons, so that after the prologue the road does not read as a way back to the title.
    HideOut(true);
    NextToDownload();
    TransitionManager& cover = TransitionManager::Instance();
    cover.ChangeLoadingEnabled(false);
    cover.ChangeBgEnabled(false);
    cover.ResetTipsEnable();
}

} // namespace drevan
