/*
 * Runs the account transfer page: by login state, scene and tutorial step it either asks the
 * server for a code to show, or moves on to the view where a user id and a code are typed in.
 * SetData starts this through OnLogin, which also loads the id and uuid that later requests send.
 * The flag semapho locks the page: while it is set, OnLogin, OnClickEnter and OnClickBack do
 * nothing. A failed issue request may leave it set. A typed code that the server accepts leads to
 * TakeOverAccount and a restart.
 */
#include "home/transfer/title_inherit.h"

#include "api/boot_info.h"
#include "api/errors/error_dialogs.h"
#include "assets/sound/sound_manager.h"
#include "data/run/device_options.h"
#include "data/run/scene_names.h"
#include "data/save/local_saved_objects.h"
#include "data/text/localize.h"
#include "data/text/texts.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "home/transfer/inherit_calls.h"
#include "shell/shared_objects_login.h"
#include "shell/title_restart.h"
#include "ui/dialogs/message_box.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/modes/title.h"

namespace drevan {
namespace {

constexpr int kFirstTutorialStep = 1, kLastTutorialStep = 6;

std::string InGroupsOfFour(std::string_view text) {
    return DigitUtil::SetDigit(text, " ", 4);
}

// Takes out the spaces that InGroupsOfFour put in, so "1234 5678" becomes "12345678". The copy
// button needs this because it reads the values back from the text on screen.
std::string SanitizeString(const std::string& text) {
    return ReplaceAll(text, " ", "");
}

} // namespace

SCHEMA(TitleInherit, FIELDS(IssueDialog, textUserId, textInheritCode),
       OPTIONAL_FIELDS(ContinueDialog, inputInheritedCode, inputUserId, textTitle, textDesc, enterButton),
       HANDLERS(OnChangeUserId, OnChangeInheritedCode, OnClickEnter, OnClickCopy, OnClickBack));
SCHEMA(TitleInheritIssue, FIELDS(_event));
SCHEMA(TitleInheritContinue, FIELDS(_event));

// The account is taken over before the dialog appears, so the player's answer only triggers the
// restart and cannot cancel the change.
void TakeOverAccount(const std::string& userId, const std::string& uuid) {
    LoginHub().InheritOperation(userId, uuid);
    MessageBox{.anchor = TextAlign::TopLeft,
               .message = Format("{0}\n{1}\n\n{2} : {3}", Localize("BO_IHT_CTN_0"), Localize("BO_IHT_CTN_02"),
                                 Localize("BO_IHT_UID_01"), userId)}
        .Show(RestartGame);
}

void TitleInherit::Open() {
    Sound().PlaySeWindowOpen();
    Super::Open();
    semapho = false;
}

void TitleInherit::Close() {
    Super::Close();
    // OnClickBack sets the lock and does not clear it, so closing has to.
    semapho = false;
}

void TitleInherit::SetData(Callback<void()> onBackCallback) {
    // The callback is stored even while the page is locked. The rest is skipped then, so a second
    // call does not start a second request.
    _onBackCallback = std::move(onBackCallback);
    if (semapho) {
        return;
    }
    textTitle->SetText(Localize("BO_IHT_RESTORE_TIT_01"));
    textDesc->SetText(Localize("BO_IHT_RESTORE_TXT_01"));
    OnLogin(Bind([this](bool issued) {
        _mpb->TransitTo(issued ? transit::Title_TitleInheritIssue : transit::Title_TitleInheritContinue);
    }));
    // Has to follow OnLogin: a request started there sets semapho, and the enter button is then
    // disabled while the reply is awaited.
    UpdateEnterEnable();
}

void TitleInherit::OnLogin(const DelegateSetInheritMode& onNextTransitTo) {
    if (semapho) {
        return;
    }
    // OpenInheritIssue sends both values, and OnClickEnter sends uuid along with the typed code,
    // so OnLogin has to run before either.
    id = QvApi::AuthInfo().userId;
    uuid = LocalSavedObjects::RetrieveUuid();
    alertDialog = nullptr;

    const int step = TutorialSteps::Instance().getPlayTutorialID();
    const bool onTitle = SceneNames::IsScene(SceneNames::GetSceneName(SceneNames::Title));
    // Off the title a logged-in player gets a code at any step. On the title this holds only for
    // steps 1 to 6: step 3 shows a code, while step 7 leads to the view that takes one, as does
    // not being logged in.
    if (BootInfo::Get().misc.isLoggedIn && (!onTitle || (step >= kFirstTutorialStep && step <= kLastTutorialStep))) {
        OpenInheritIssue(onNextTransitTo, step);
    } else {
        onNextTransitTo(false);
    }
}

void TitleInherit::OpenInheritIssue(const DelegateSetInheritMode& onNextTransitTo, int tutorialId) {
    if (ContinueDialog) {
        ContinueDialog->SetActive(false);
    }
    textUserId->SetText(InGroupsOfFour(id));
    // Set before the call, so that the reply, however early it comes, finds the lock in place and
    // its release is not overwritten.
    semapho = true;
    QvApi::Call_inherit_issue({.userId = id, .uuid = uuid, .consumeId = LocalSavedObjects::RetrieveConsumeKey()},
                              Bind([=, this](ResponseCode result, std::shared_ptr<Response_inherit_issue> response) {
                                  if (result != ResponseCode::SUCCESS) {
                                      // The lock is still held at this point. OnIssueFailed
                                      // decides whether to release it.
                                      OnIssueFailed(result, tutorialId);
                                      return;
                                  }
                                  UpdateCode(response->code);
                                  onNextTransitTo(true);
                                  semapho = false;
                              }));
}

void TitleInherit::OnIssueFailed(ResponseCode result, int tutorialId) {
    if (alertDialog) {
        alertDialog->Close();
    }
    // OnClickBack refuses to run while semapho is set, so the lock is opened first. It then sets
    // the lock itself, which is why it is cleared once more afterwards.
    const auto goOnWithoutCode = [this] {
        semapho = false;
        OnClickBack();
        semapho = false;
    };
    // A new player goes on without a code. Otherwise the page stays locked, and the error dialog leads away; on the
    // title, where the page has nothing else to press, a dialog that leaves the player here lets them go on as well.
    if ((result == ResponseCode::MAINTE_INHERIT_MAINTE && tutorialId == kFirstTutorialStep) ||
        !BootInfo::Get().misc.isLoggedIn) {
        goOnWithoutCode();
    } else if (SceneNames::IsScene(SceneNames::GetSceneName(SceneNames::Title))) {
        StartRoutine(QvApi::AfterErrorDialog(Bind(goOnWithoutCode)));
    }
}

// Upper case and grouping are for the display only. The login data and the local save keep the
// code exactly as the server sent it.
void TitleInherit::UpdateCode(const std::string& newCode) {
    textInheritCode->SetText(InGroupsOfFour(ToUpper(newCode)));
    QvApi::AuthInfo().inheritanceCode = newCode;
    LocalSavedObjects::SaveInheritCode(newCode);
}

bool TitleInherit::CanEnter() const {
    // Both limits work as minimum lengths here, counted in UTF-16 units: a code of 15 units keeps
    // the button off, while 16 or more pass if the user id has at least 12.
    return !semapho && inputInheritedCode && size_t(Utf16Length(inputInheritedCode->text())) >= MAX_INHERITED_CODE &&
           size_t(Utf16Length(inputUserId->text())) >= MAX_USER_ID;
}

void TitleInherit::UpdateEnterEnable() {
    if (enterButton) {
        enterButton->SetInteractable(CanEnter());
    }
}

void TitleInherit::OnClickEnter() {
    // Checked again because setting semapho below does not refresh the button. This test is what
    // stops a second press from sending the request twice.
    if (!CanEnter()) {
        return;
    }
    Request_inherit_input request;
    request.code = inputInheritedCode->text();
    request.userId = inputUserId->text();
    request.storageUuid = uuid;
    semapho = true;
    QvApi::Call_inherit_input(request, QvApi::CodeCallback<Response_inherit_input>(Bind(&TitleInherit::OnEntered)));
}

void TitleInherit::OnEntered(ResponseCode result, std::shared_ptr<Response_inherit_input> response) {
    // The lock is released whatever the result. A maintenance result gets no dialog here, while
    // other failures show one that restarts the game.
    semapho = false;
    if (result == ResponseCode::SUCCESS) {
        TakeOverAccount(std::to_string(response->userId), response->uuid);
    } else if (result != ResponseCode::MAINTE_INHERIT_MAINTE) {
        const std::string message = LocalizeOr(
            "TI_TAKEOVER_01", "データ復元処理ができませんでした\n\nもう一度引継ぎIDをご確認ください。\n"
                              "ゲームデータを保存したアカウントがお分かりにならない場合は、お手数ではございますが、"
                              "ゲーム内のお問い合わせ窓口よりご連絡お願いいたします。");
        alertDialog = MessageBox{.anchor = TextAlign::TopLeft, .message = message}.Show(RestartGame);
    }
}

void TitleInherit::OnClickCopy() {
    // The copied code is in upper case, since it comes from the displayed text and not from the
    // saved value.
    DeviceOptions::copyToClipboard(Format("{0}\n{1}\n\n{2}\n{3}\n", Localize("BO_IHT_UID_01"),
                                          SanitizeString(textUserId->text()), Localize("BO_IHT_COD_01"),
                                          SanitizeString(textInheritCode->text())));
    alertDialog = MessageBox{.message = Localize("BO_IHT_CPY_DNE_TXI_01")}.Show();
}

void TitleInherit::OnClickBack() {
    if (!semapho && _onBackCallback) {
        // Set before the callback runs, so that a second press while the page is leaving is
        // ignored. Without a callback the press does nothing, not even play the sound.
        semapho = true;
        Sound().PlaySeCancel();
        IssueDialog->SetActive(false);
        _onBackCallback();
    }
}

} // namespace drevan
