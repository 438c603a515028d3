/*
 * Runs the pages that can hold the player before the title: a timed notice, a maintenance message
 * and a link to the store. SetData gives each page its text, link or callback, which the frame
 * update or a button later uses.
 */
#include "title/boot/boot_pages.h"

#include "api/gateway.h"
#include "data/text/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "ui/pages/transition_manager.h"
#include "ui/web/web_page.h"

namespace drevan {
namespace {

constexpr float kMaintenanceButtonDelay = 30;

} // namespace

SCHEMA(TitleAttention, FIELDS(_waitTime, message));
SCHEMA(BootMaintenance, FIELDS(textField, backButton), HANDLERS(OnBackButton));
SCHEMA(BootNewVersion, HANDLERS(OnClickGotoStore));

void TitleAttention::SetData(Callback<void()> countDownFinishCallback) {
    // Starting again from zero gives a reused page its full waiting time.
    _countTime = 0;
    _countDownFinish = std::move(countDownFinishCallback);
}

void TitleAttention::Open() {
    Super::Open();
    TransitionManager::Instance().ChangeLoadingEnabled(false);
    message->SetText(Localize("BO_01") + "\n\n" + Localize("BO_02"));
}

void TitleAttention::OnFrame() {
    Super::OnFrame();
    if (_countDownFinish && QvApi::IsStable()) {
        _countTime += Clock::delta();
        if (_countTime >= _waitTime) {
            _countDownFinish.CallOnce();
        }
    }
}

void BootMaintenance::SetData(const std::string& msg, Callback<void()> onClose) {
    // Just these two spellings become line breaks; another, such as "<Br>", stays in the text as
    // it is.
    textField->SetText(ReplaceAll(ReplaceAll(msg, "<BR>", "\n"), "<br>", "\n"));
    onClickBack = std::move(onClose);
}

void BootMaintenance::Open() {
    Super::Open();
    // This only turns the button on, so the layout has to start with it inactive for the delay to
    // be seen.
    CallAfter(kMaintenanceButtonDelay, Bind([this] { backButton->object().SetActive(true); }));
}

void BootNewVersion::OnClickGotoStore() {
    OpenWebPage(store);
}

} // namespace drevan
