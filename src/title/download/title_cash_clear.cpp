/*
 * Deletes the cached downloads once the player agrees, then restarts. OnClickYes swaps the
 * question for a progress text and starts ClearCache, which cleans and reports; closing that
 * report triggers the restart.
 */
#include "title/download/title_cash_clear.h"

#include "assets/sound/sound_manager.h"
#include "shell/shared_objects_downloads.h"
#include "shell/shared_objects_startup.h"
#include "shell/title_restart.h"
#include "ui/dialogs/message_box.h"

namespace drevan {

SCHEMA(TitleCashClear, FIELDS(_messageText, _buttons), HANDLERS(OnClickYes, OnClickBack));

void TitleCashClear::Open() {
    Super::Open();
    _messageText->SetText(
        LocalizeOr("TI_CACHE_01", "キャッシュデータを削除し\nゲームの再起動を行います。\n\nよろしいですか？ "));
    _buttons->SetActive(true);
}

void TitleCashClear::OnClickBack() {
    // Without a callback there is nowhere to go back to, so not even the sound plays.
    if (_onBackCallback) {
        Sound().PlaySeCancel();
        _onBackCallback();
    }
}

void TitleCashClear::OnClickYes() {
    Sound().PlaySeOk();
    _messageText->SetText(LocalizeOr("TI_CACHE_02", "キャッシュを削除しています"));
    // With the buttons gone, a second tap on them cannot start another deletion.
    _buttons->SetActive(false);
    StartRoutine(ClearCache());
}

Routine TitleCashClear::ClearCache() {
    // The pause gives the new text time to appear before the cleaning starts.
    co_await Seconds(0.8f);
    DownloadHub().CleanCache();
    _messageText->SetText("");
    const std::string done = LocalizeOr("TI_CACHE_03", "完了しました。\nタイトル画面に戻ります。");
    MessageBox{.anchor = TextAlign::Top, .message = done}.Show(Bind([this] {
        Close();
        StartupHub().RebootInitialize();
        RestartGame();
    }));
}

} // namespace drevan
