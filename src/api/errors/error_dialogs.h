#pragma once

#include <string>

#include "api/errors/api_error_level.h"
#include "api/response_code.h"
#include "engine/core/callback.h"
#include "engine/core/format.h"

// What the player sees of a failed call. A scene's name is the one to leave if the dialog leads away.
namespace drevan::QvApi {

/// Opens the code's dialog, if it has one here and now, and returns its level either way.
ApiErrorLevel DisplayErrorResultDialog(ResponseCode errorCode, const std::string& currentScene);
/// The notice that one feature is closed. `info` is the answer's, and may hold the server's own message.
void InformApiMaintenance(const std::string& info, const std::string& scene, ResponseCode code);

void Error_Dialog(const std::string& currentScene, ResponseCode errorCode, ApiErrorLevel errorLevel,
                  const std::string& message);
/// In the active scene, with the text that only names the code.
void Error_Dialog(ResponseCode errorCode, ApiErrorLevel errorLevel);
/// Lets the player choose between what follows `level` and the title.
void Choice_Dialog(const std::string& message, ApiErrorLevel level);
/// What follows the closing of a dialog.
void OnErrorHandler(const std::string& currentScene, ApiErrorLevel errorLevel);

bool isErrorDialogShow();
/// Whether closing the open error dialog changes the scene or reloads Home by itself, so that whoever waited on the
/// refused call has nothing more to do.
bool isErrorDialogLeadingAway();
/// Runs `next` once the player has closed the dialog of a refused call, at once when it has none, and not at all when
/// the dialog leads away by itself.
Routine AfterErrorDialog(Callback<void()> next);
/// Closes the open error dialog without what would follow it.
void IgnoreApiErrorDialog();
bool IsChangeSceneError(ApiErrorLevel errorLevel);

std::string GetMsg(const std::string& tag);
/// "ER_TXT_007" for 7; with arguments it is used as a format.
std::string GetErrorMsg(int tagid);
std::string GetErrorMsg(int tagid, std::initializer_list<FormatArgument> args);
/// "ER_TXT_035_110" for 35 and 110.
std::string GetErrorMsg(int tagid, int varsionId);
std::string GetErrorCodeMsg(ResponseCode errorCode);
std::string GetErrorTitleMsg(ResponseCode errorCode);
std::string GetErrorButtonMsg(ApiErrorLevel errorLevel);

} // namespace drevan::QvApi
