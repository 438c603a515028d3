/*
 * Decides what the player is told of a failed call and what happens once the dialog is closed. A
 * result code is judged into a level and perhaps a text; a text opens a dialog through the game
 * link, and the button's callback carries the level on to `OnErrorHandler`, which changes the
 * scene or reloads a page. Notices of a closed feature go by the scene instead of a level. One
 * service record holds the newest dialog, and the functions that wait for it or dismiss it work on
 * that record, so every dialog has to be opened through `Show`.
 */
#include "api/errors/error_dialogs.h"

#include "api/boot_info.h"
#include "api/errors/error_table.h"
#include "api/game_link.h"
#include "api/gateway.h"
#include "api/user_auth_info.h"
#include "data/run/scene_names.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"

namespace drevan::QvApi {
namespace {

using enum ApiErrorLevel;
using Place = GameLink::Place;
using Page = GameLink::Page;

constexpr int kFirstTutorial = 1;

struct ErrorDialog : Service {
    Ref<SceneObject> current;
    // Read when the button is pressed, not when the dialog opens, so that clearing it in between
    // cancels what would follow.
    bool followUp = false;
    /// Closing the open one changes the scene or reloads Home.
    bool leadsAway = false;
};

/// The level of a code, and its message unless nothing is to be shown.
struct Verdict {
    ApiErrorLevel level;
    std::optional<std::string> message = std::nullopt;
};

// On the title this maintenance stays silent unless the refused call was "pvp/getdata". `lastUrl`
// still names that call here, because the gateway admits no other until the player has been told.
Verdict JudgePvpMaintenance(const std::string& message) {
    return SceneNames::IsScene("Title") && lastUrl() != "pvp/getdata" ? Verdict{IGNORE} : Verdict{ERROR, message};
}

Verdict Judge(ResponseCode code) {
    // The table comes first: a code found there never reaches the switch below. Its `IGNORE`
    // entries have no text key, so they must not be looked up.
    if (const auto fixed = FindFixedError(code)) {
        return fixed->level == IGNORE ? Verdict{IGNORE} : Verdict{fixed->level, GetMsg(fixed->textKey)};
    }
    const BootInfo::Misc& boot = BootInfo::Get().misc;
    switch (code) {
    case ResponseCode::SUCCESS: return {NOTHING};
    // During the first start-up the title has pages of its own for these two.
    case ResponseCode::BASE_INVALID_VERSION:
        return boot.isStartup ? Verdict{FATAL, GetMsg("TI_UPDATE_01")} : Verdict{INFO};
    case ResponseCode::MAINTE_ALL: return boot.isStartup ? Verdict{FATAL, GetErrorMsg(4)} : Verdict{INFO};
    case ResponseCode::BASE_USER_ID_UUID_MISMATCH: return {FATAL, GetErrorMsg(5, {AuthInfo().userId})};
    case ResponseCode::MAINTE_PVP_MAINTE: return JudgePvpMaintenance(GetErrorMsg(1));
    default:
        // A level without a message: `Tell` opens nothing, yet the caller still learns that the
        // error is fatal.
        if (SceneNames::IsScene("Title") && !boot.isLoggedIn) {
            return {FATAL};
        }
        // In a battle an unlisted code only loads Home afresh, while `FATAL_ERROR` leads to the
        // title from there too.
        return {SceneNames::IsScene("BattleMain") && code != ResponseCode::FATAL_ERROR ? ERROR : FATAL,
                GetErrorCodeMsg(code)};
    }
}

ApiErrorLevel Tell(const Verdict& verdict, ResponseCode code, const std::string& scene) {
    if (verdict.message) {
        GameLink::Get().HideLoadingScreen();
        Error_Dialog(scene, code, verdict.level, *verdict.message);
    }
    return verdict.level;
}

// Only the newest dialog is tracked: a second one takes the place of the first in `current`, and
// `leadsAway` then describes the second.
void Show(const GameLink::Dialog& dialog, bool leadsAway) {
    auto& error = GetService<ErrorDialog>();
    error.leadsAway = leadsAway;
    Guarded("an error dialog", [&] { error.current = GameLink::Get().ShowDialog(dialog); });
}

/// What `OnErrorHandler` does for the level changes the scene or reloads Home.
bool LeadsAway(ApiErrorLevel level) {
    return IsChangeSceneError(level) || !BootInfo::Get().misc.isLoggedIn;
}

// The lambda copies the scene's name and the level, since it runs long after the caller's own
// string may be gone.
Callback<void()> Closing(const std::string& scene, ApiErrorLevel level) {
    return [=] {
        if (IsChangeSceneError(level)) {
            GameLink::Get().FadeOut();
        }
        auto& dialog = GetService<ErrorDialog>();
        // Cleared before the follow-up, so that whatever it starts no longer finds an open dialog.
        dialog.current = nullptr;
        if (dialog.followUp) {
            OnErrorHandler(scene, level);
        }
    };
}

// On Home the player normally stays and only the top page is reloaded. The exception is a
// logged-in player in the middle of a tutorial.
bool StaysForClosedFeature(const std::string& scene) {
    return scene == "Home" && !(BootInfo::Get().misc.isLoggedIn && GameLink::Get().tutorial().isPlaying);
}

void LeaveClosedFeature(const std::string& scene) {
    GameLink& game = GameLink::Get();
    if (StaysForClosedFeature(scene)) {
        return game.Reload(Page::HomeTop);
    }
    // These scenes lead to Home and all others to the title. Home itself gets here only during a
    // tutorial and, being none of the three, ends at the title.
    const bool inBattle = scene == "BattleMain" || scene == "Result" || Contains(scene, "SceneBg");
    game.ChangeScene(scene, inBattle ? Place::Home : Place::Title);
}

} // namespace

ApiErrorLevel DisplayErrorResultDialog(ResponseCode errorCode, const std::string& currentScene) {
    // The save is deleted before the dialog is built, so it is gone whether or not the player ever
    // closes the dialog.
    if (errorCode == ResponseCode::BASE_USER_ID_UUID_MISMATCH) {
        SaveData::Get().Delete();
    }
    return Tell(Judge(errorCode), errorCode, currentScene);
}

void InformApiMaintenance(const std::string& info, const std::string& scene, ResponseCode code) {
    // An `info` that cannot be parsed and one with an empty message end alike, with the general
    // text 88.
    std::string message = TryFromJson<ErrorInfo_maintenance>(info).value_or(ErrorInfo_maintenance()).message;
    if (message.empty()) {
        message = GetErrorMsg(88);
    }
    // Only the notice is left out here. The gateway still hands the code to the caller's callback
    // afterwards.
    if (code == ResponseCode::MAINTE_INHERIT_MAINTE && BootInfo::Get().misc.isLoggedIn &&
        GameLink::Get().tutorial().playingId == kFirstTutorial) {
        return;
    }
    // This code goes through a verdict and gets an ordinary error dialog, whose level decides what
    // follows, or none at all on the title.
    if (code == ResponseCode::MAINTE_PVP_MAINTE) {
        Tell(JudgePvpMaintenance(message), code, scene);
        return;
    }
    const auto onButton = [scene] {
        GetService<ErrorDialog>().current = nullptr;
        LeaveClosedFeature(scene);
    };
    // Reloading the top page of Home does not count as leading away, so a routine waiting in
    // `AfterErrorDialog` still goes on. The same question is asked again when the button is
    // pressed.
    Show({.message = message, .button = "OK", .onButton = onButton, .tall = true}, !StaysForClosedFeature(scene));
}

void Error_Dialog(const std::string& currentScene, ResponseCode errorCode, ApiErrorLevel errorLevel,
                  const std::string& message) {
    // Set for each dialog anew, because `IgnoreApiErrorDialog` may have left it false.
    GetService<ErrorDialog>().followUp = true;
    Show({GetErrorTitleMsg(errorCode), message, GetErrorButtonMsg(errorLevel), Closing(currentScene, errorLevel)},
         LeadsAway(errorLevel));
}

void Error_Dialog(ResponseCode errorCode, ApiErrorLevel errorLevel) {
    Error_Dialog(SceneNames::GetActiveScene(), errorCode, errorLevel, GetErrorCodeMsg(errorCode));
}

// The first button follows `level`; the second always carries `FATAL` and so leads to the title.
void Choice_Dialog(const std::string& message, ApiErrorLevel level) {
    const std::string scene = SceneNames::GetActiveScene();
    GetService<ErrorDialog>().followUp = true;
    Show({GetMsg("ER_CNT_TIT_01"), message, GetMsg("HO_BTN_04"), Closing(scene, level), GetMsg("HO_MNU_TIT_01"),
          Closing(scene, FATAL)},
         LeadsAway(level));
}

void OnErrorHandler(const std::string& currentScene, ApiErrorLevel errorLevel) {
    // Levels that are missing here, such as `INFO` and `CHOICE`, do nothing for a logged-in
    // player.
    static const std::map<ApiErrorLevel, Page> reloads = {{ERROR, Page::WholeHome},
                                                          {PVPRELOAD, Page::PvpTop},
                                                          {FRIENDRELOAD, Page::FriendTop},
                                                          {INVASIONRELOAD, Page::Invasion}};
    if (errorLevel == FATAL || !BootInfo::Get().misc.isLoggedIn) {
        GameLink::Get().ChangeScene(currentScene, Place::Title);
    } else if (reloads.contains(errorLevel)) {
        GameLink::Get().Reload(reloads.at(errorLevel));
    }
}

bool isErrorDialogShow() {
    return bool(GetService<ErrorDialog>().current);
}

bool isErrorDialogLeadingAway() {
    const auto& dialog = GetService<ErrorDialog>();
    return dialog.current && dialog.leadsAway;
}

Routine AfterErrorDialog(Callback<void()> next) {
    // Has to be asked before the wait: closing the dialog clears `current`, and the answer would
    // then be false.
    if (isErrorDialogLeadingAway()) {
        co_return;
    }
    co_await Until([] { return !isErrorDialogShow(); });
    next();
}

void IgnoreApiErrorDialog() {
    if (auto& dialog = GetService<ErrorDialog>(); dialog.current) {
        // Has to come before the press, whose callback reads the flag to decide whether to call
        // `OnErrorHandler`.
        dialog.followUp = false;
        GameLink::Get().PressDialogButton(*dialog.current);
    }
}

// The reloads of a single page are not counted, so they neither fade the screen nor stop a routine
// that waits for the dialog.
bool IsChangeSceneError(ApiErrorLevel errorLevel) {
    return errorLevel == ERROR || errorLevel == FATAL;
}

std::string GetMsg(const std::string& tag) {
    return GetLocalizedString(tag);
}

std::string GetErrorMsg(int tagid) {
    return GetMsg(Format("ER_TXT_{0:D3}", tagid));
}

std::string GetErrorMsg(int tagid, std::initializer_list<FormatArgument> args) {
    return FormatList(GetErrorMsg(tagid), {args.begin(), args.size()});
}

std::string GetErrorMsg(int tagid, int varsionId) {
    return GetMsg(Format("ER_TXT_{0:D3}_{1:D3}", tagid, varsionId));
}

std::string GetErrorCodeMsg(ResponseCode errorCode) {
    // Three lines, the code padded to five digits: for 123 the middle one is text 59 followed by
    // 00123.
    return Format("{0}\n{1}{2:D5}\n{3}", GetErrorMsg(58), GetErrorMsg(59), static_cast<int>(errorCode),
                  GetErrorMsg(60));
}

std::string GetErrorTitleMsg(ResponseCode errorCode) {
    return errorCode == ResponseCode::UPDATE_REVISION ? "" : GetErrorMsg(62);
}

std::string GetErrorButtonMsg(ApiErrorLevel errorLevel) {
    return GetErrorMsg(errorLevel == FATAL ? 64 : errorLevel == ERROR ? 65 : 63);
}

} // namespace drevan::QvApi
