#pragma once

#include "engine/core/callback.h"

#include <string>
#include <string_view>
#include <vector>

/// What the game asks the system around it to do. On a stepped clock (tests, the driver) nothing leaves the process:
/// the clipboard is the engine's own, and addresses are only noted.
namespace drevan::Desktop {

std::string clipboard();
void SetClipboard(std::string text);

/// Hands an http, https or store ("market") address to the system's browser, never through a shell. Anything else is
/// refused with a warning. When no browser takes it (the opener is missing or gives up), `onFailure` runs on the main
/// thread in a later frame; an opener still running after a few seconds has found one.
bool OpenUrl(std::string_view url, Callback<void()> onFailure = {});
/// On a stepped clock, where nothing is opened: whether the addresses from now on are refused as on a machine without a
/// browser.
void SetBrowserMissing(bool missing);
/// Those accepted so far, oldest first.
const std::vector<std::string>& openedUrls();

/// Asks the main loop to end after this frame.
void Quit();
/// The same, for a game that ends because it cannot go on: the program then exits with a failure.
void QuitFailing();
bool quitRequested();
bool quitFailing();

} // namespace drevan::Desktop
