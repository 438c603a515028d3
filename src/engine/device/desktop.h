#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the game asks the system around it to do. On a stepped clock (tests, the driver) nothing leaves the process:
/// the clipboard is the engine's own, and addresses are only noted.
namespace drevan::Desktop {

std::string clipboard();
void SetClipboard(std::string text);

/// Hands an http, https or store ("market") address to the system's browser, never through a shell. Anything else is
/// refused with a warning.
bool OpenUrl(std::string_view url);
/// Those accepted so far, oldest first.
const std::vector<std::string>& openedUrls();

/// Asks the main loop to end after this frame.
void Quit();
/// The same, for a game that ends because it cannot go on: the program then exits with a failure.
void QuitFailing();
bool quitRequested();
bool quitFailing();

} // namespace drevan::Desktop
