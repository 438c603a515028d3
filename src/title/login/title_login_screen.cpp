/*
 * Carries out the login steps that the player sees: terms, consent page, news and login bonuses.
 * Each step switches the page mode or opens a web dialog, and the login goes on through the
 * callback that the step was given. The bonus step is a coroutine: it loads the images, then shows
 * one sheet at a time and waits on `bonusDlgEnd`, which the closing callback sets. The news step
 * passes straight through for a player whom the sign-up has marked in `rookiePlayer`.
 */
#include "title/login/title_login_screen.h"

#include "api/addresses.h"
#include "api/boot_info.h"
#include "api/login/gdpr_manager.h"
#include "api/network_events.h"
#include "assets/loaders/banner_utill.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/net/http.h"
#include "home/bonus/login_bonus_calls.h"
#include "home/bonus/login_bonus_manager.h"
#include "shell/game_manager.h"
#include "shell/shared_objects_managers.h"
#include "shell/title_restart.h"
#include "shell/web/web_view_dialog_manager.h"
#include "shell/web/web_view_object.h"
#include "title/login/boot_terms_and_conditions.h"
#include "title/login/title_register_new_player.h"
#include "title/title_scene.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/title.h"

namespace drevan {
namespace {

constexpr int kHttpOk = 200;
constexpr float kPauseBetweenBonuses = 0.3f;

} // namespace

SCHEMA(TitleLoginScreen,
       FIELDS(inputUserNameText, termsAndConditionsManager, loginBonusManager, titleRegisterNewPlayer, nameDialog),
       OPTIONAL_FIELDS(messageText), HANDLERS(OnEnterPlayerName));

// One panel serves all five modes, so it stays up while the login moves from one of these steps to
// the next.
bool TitleLoginScreen::isOnTransitMode(TransitMode mode) const {
    using namespace transit;
    return mode == Title_TitleLoginScreen || mode == Title_TermOfUse || mode == Title_LoginBonus ||
           mode == Title_BootInputUserName || mode == Title_GDPR;
}

void TitleLoginScreen::Open() {
    Super::Open();
    IsBackKeyEnable = false;
}

void TitleLoginScreen::DisplayConditionForSignup(Callback<void(bool)> onYesNo) {
    _mpb->TransitTo(transit::Title_TermOfUse);
    const BootInfo& boot = BootInfo::Get();
    termsAndConditionsManager->SetData(boot.termOfUseUrl, boot.privacyPolicyUrl, onYesNo ? onYesNo : OnAgreeCondition);
}

// Agreeing needs nothing here. A refusal reloads the title once the message is dismissed.
void TitleLoginScreen::OnAgreeCondition(bool agree) {
    if (!agree) {
        MessageBox{.anchor = TextAlign::Top, .message = Localize("BO_CTR_01"), .buttonKey = "HO_MNU_TIT_01"}.Show(
            ReloadTitle);
    }
}

void TitleLoginScreen::DisplayGDPR(Callback<void()> onClose) {
    _mpb->TransitTo(transit::Title_GDPR);
    // Input is off while the address is probed, so that no tap starts another step. The earlier
    // state is kept because input may already have been off, and must then stay off.
    const bool hadInput = GameManager::Instance().GetEventSystem();
    GameManager::Instance().SetEventSystem(false);

    const std::shared_ptr<GDPRManager> consent = BootInfo::Get().gdprManager;
    const auto onBack = Bind([this] { _mpb->TransitTo(transit::Title_TitleTop); });
    const Callback<void(int)> onStatus = Bind([=](int status) {
        if (status == kHttpOk) {
            WebViewDialogManager::OpenGDPR([onClose](int) { onClose(); }, onBack);
        } else {
            // Any status but 200, such as 404, ends here: the consent data is cleared and the
            // login goes on without the page.
            consent->ClearAll();
            onClose();
        }
    });
    WebViewObject::Instance().ConfirmHttpStatus(consent->GetSummary().webviewUrl, [=](int status) {
        // Input comes back before the status is handled, so that the consent page or the next step
        // can be used.
        GameManager::Instance().SetEventSystem(hadInput);
        onStatus(status);
    });
}

void TitleLoginScreen::DisplayNewsWebView(Callback<void()> onCheckNews) const {
    if (rookiePlayer || IsTutorialUser()) {
        onCheckNews();
        return;
    }
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("info/view/news/"), DialogSizeType::L,
                                            Localize("TI_WEBVIEW_01"), Localize("HO_BTN_03"),
                                            [onCheckNews](int) { onCheckNews(); });
}

void TitleLoginScreen::DisplayLoginBonus(const Response_login_loginbonus_get& all_bonus, Callback<void()> onComp) {
    Open();
    // On the host, which hides this panel until the first sheet changes the mode.
    TitleScene::Instance().StartRoutine(BonusSequence(all_bonus, std::move(onComp)));
}

// Starts all the downloads before waiting for the first, so they overlap. Bonuses without stamps
// get no sheet and are skipped, as are addresses without "http", such as empty ones.
Routine TitleLoginScreen::PreloadBonusImages(std::vector<CLoginBonus> bonuses) {
    QvApi::QvNotify_RequestEvent("");
    std::vector<std::shared_ptr<HttpTransfer>> downloads;
    for (const CLoginBonus& bonus : bonuses) {
        for (const std::string& url : {bonus.bannerURL, bonus.titleTextureURL}) {
            if (bonus.HasStamps() && url.find("http") != std::string::npos) {
                downloads.push_back(
                    ManagerHub().bannerUtill->PutImageFromUrl(url, nullptr, TitleScene::Instance(), false));
            }
        }
    }
    for (const auto& download : downloads) {
        // A null entry has nothing to wait for.
        if (download) {
            co_await download;
        }
    }
    QvApi::QvNotify_ResponseEvent("", ResponseCode::SUCCESS);
}

Routine TitleLoginScreen::BonusSequence(Response_login_loginbonus_get all_bonus, Callback<void()> onComp) {
    // Highest priority first, and equal ones keep the order they came in: priorities 1, 3, 3
    // become 3, 3, 1.
    std::ranges::stable_sort(all_bonus.loginBonus, std::greater{}, &CLoginBonus::priority);
    co_await PreloadBonusImages(all_bonus.loginBonus);

    const Callback<void()> onClosed = Bind([this] { bonusDlgEnd = true; });
    // The sheets come one after another, so each says how many there are, and all but the last lead on to the next.
    const int sheets = int(std::ranges::count_if(all_bonus.loginBonus, &CLoginBonus::HasStamps));
    int sheet = 0;
    for (const CLoginBonus& bonus : all_bonus.loginBonus) {
        if (bonus.HasStamps()) {
            // Cleared before the sheet is shown: the previous sheet left it true, and the wait
            // below would end at once.
            bonusDlgEnd = false;
            _mpb->TransitTo(transit::Title_LoginBonus);
            loginBonusManager->SetData_Normal(bonus, bonus.body, onClosed, false, false);
            loginBonusManager->SetPlace(++sheet, sheets);
            co_await Until([this] { return bonusDlgEnd; });
        }
        // The pause also follows a bonus without stamps. With three bonuses of which two have
        // stamps, the sheets are 1 of 2 and 2 of 2, and the pauses add up to 0.9 seconds.
        co_await Seconds(kPauseBetweenBonuses);
    }
    bonusDlgEnd = false;
    // The wait depends on the result: when no supporter bonus is shown, nothing would set the
    // flag.
    if (all_bonus.supporterBonus && loginBonusManager->SetSupportedBonus(*all_bonus.supporterBonus, onClosed)) {
        co_await Until([this] { return bonusDlgEnd; });
    }
    onComp();
}

} // namespace drevan
