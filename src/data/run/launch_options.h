#pragma once

#include <string>

namespace drevan {

/// What the command line asks of this run. An empty text leaves the choice to the game.
struct LaunchOptions {
    /// The options of the running application; all empty when there is none.
    static const LaunchOptions& Current();
    /// Called by the application as it starts, with its options, and as it ends, with none.
    static void SetCurrent(const LaunchOptions* options);

    /// The game server's base address, in place of the built-in one.
    std::string server;
    std::string dataDirectory;
    /// "en" or "ja", in place of the saved language.
    std::string language;
    /// Of the window; 0 fits it to the display.
    int width = 0;
    int height = 0;
    bool verbose = false;
    /// A development build offers its cheat menu over Home.
    bool cheatMenu = false;
    /// Where the local server set aside its damaged store of accounts as it started, for the launch to tell.
    std::string serverStoreDamaged;
    /// Where ./play's sandbox may not write its accounts: the launch says so and ends.
    std::string serverStoreRefused;

    /// Reads "WxH". False, with nothing changed, for anything that is no usable size.
    bool SetSize(std::string_view text);
};

} // namespace drevan
