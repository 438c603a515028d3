// Commands that the driver itself carries out.

#include "driver/command.h"
#include "driver/journey.h"
#include "support/sandbox_process.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

// The order here matters: `journey.Start` makes the profile current and creates its client, the
// commands after it go to that client, and `launch` comes last. An adopted account, a damaged save
// or another version is therefore already in place when `launch` runs.
void Start(Journey& journey, const Line& line) {
    const DriveOptions& defaults = journey.options();
    // Asking for the sandbox's address starts the sandbox if nothing has yet, so a
    // `sandbox-switch` that comes after a `start` is refused.
    std::vector<std::string> arguments = {"--server",        journey.sandbox().url(),
                                          "--language",      line.Option("language", defaults.language),
                                          "--size",          line.Option("size", defaults.size),
                                          "--seed",          std::to_string(line.IntOption("seed", defaults.seed)),
                                          "--kept-pictures", std::to_string(line.IntOption("pictures", 0))};
    if (line.Option("cheats") == "on") {
        arguments.emplace_back("--cheat-menu");
    }
    // As ./play passes it on to the game that the sandbox started for.
    if (std::string copy = journey.sandbox().TakeDamagedStore(); !copy.empty()) {
        arguments.insert(arguments.end(), {"--server-store-damaged", std::move(copy)});
    }
    journey.Start(line.Option("profile", "A"), std::move(arguments));
    if (line.options.contains("account")) {
        // The sandbox prepares the account first, because the client needs the user id and uuid it
        // answers with. The name is quoted so that one with spaces stays a single word in the
        // client's command line.
        const SandboxProcess::Account account = journey.sandbox().PrepareAccount(line.Option("account"));
        journey.client().Run(fmt::format("adopt-account {} {} {}", account.userId, account.uuid, Quoted(account.name)));
    }
    if (line.Option("save") == "damaged") {
        journey.client().Run("damage-save");
    }
    if (line.options.contains("version")) {
        journey.client().Run("app-version " + line.Option("version"));
    }
    journey.client().Run("launch");
}

// Runs `show` where `Start` runs `launch`, and never asks for the sandbox, so a preview does not
// start one.
void Preview(Journey& journey, const Line& line) {
    const DriveOptions& defaults = journey.options();
    journey.Start(line.Option("profile", "A"), {"--language", line.Option("language", defaults.language), "--size",
                                                line.Option("size", defaults.size)});
    journey.client().Run("show " + line.words[0].text);
}

// The answer is printed only where reading it is the point, for `log` and `help`, or when the
// driver is verbose; otherwise it is dropped.
void Server(Journey& journey, const Line& line) {
    const std::string answer = journey.sandbox().Command(line.rest());
    if (line.words[0].text == "log" || line.words[0].text == "help" || journey.options().verbose) {
        fmt::print("{}\n", answer);
    }
}

const Command
    start("start [account=NAME] [language=CODE] [size=WxH] [profile=NAME] [seed=N] [save=damaged] "
          "[version=TEXT] [pictures=MB] [cheats=on]",
          "launches a client on the data its profile had before, or with its save slot damaged, or as "
          "another version of the game, or with a GPU that keeps fewer pictures undrawn, or with the cheat menu",
          Start);

const Command preview("preview LAYOUT [language=CODE] [size=WxH] [profile=NAME]",
                      "launches a client that shows one layout, with only the engine's components running", Preview);

// Only the client's process is given up. The profile's data folder stays, so a later `start` with
// the same profile finds what the killed client had written.
const Command kill("kill", "ends the client abruptly", [](Journey& journey, const Line&) { journey.Kill(); });

const Command use("use PROFILE", "turns to another running client",
                  [](Journey& journey, const Line& line) { journey.Use(line.words[0].text); });

const Command sandboxSwitch("sandbox-switch SWITCH",
                            "starts the sandbox with that switch, such as --debug-commands; before it starts",
                            [](Journey& journey, const Line& line) { journey.AddSandboxSwitch(line.words[0].text); });

const Command server("server COMMAND ...", "passes the line to the sandbox; `server help` lists its commands", Server);

// The line's `name=value` options are handed over as they are and become the fragment's arguments.
const Command include("include FRAGMENT ...",
                      "plays tests/journeys/FRAGMENT.steps; `name=value` replaces `$name` in it",
                      [](Journey& journey, const Line& line) { journey.Include(line.words[0].text, line.options); });

} // namespace
} // namespace drevan::drive
