/*
 * Reads the command line into a Request and then takes one of two roles: a client that serves, or
 * the driver that plays a journey. The driver turns its options into the same text commands a
 * script would hold and runs them through one Journey. The exit code carries the outcome: 0 when
 * the journey finished, kSkippedExitCode when this machine cannot play it, 1 for a failure.
 */
#include "driver/client.h"
#include "driver/command.h"
#include "driver/content_age.h"
#include "driver/journey.h"
#include "engine/core/build_info.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fstream>
#include <iostream>

namespace drevan::drive {
namespace {

/// The command line.
struct Request {
    DriveOptions options;
    std::string file;
    std::string preview;
    std::vector<std::string> reveal;
    // Optional, like the monkey's seed below, so that presence alone selects the mode: a seed of 0
    // still starts the monkey.
    std::optional<std::string> sheet;
    std::optional<int> monkey;
    int steps = 300;
    /// Where the monkey begins when there is no FILE: one of the places its command names.
    std::string from;
    /// Set when the driver starts this program again as one of its clients.
    bool client = false;
    /// Of pictures the client's GPU keeps, in megabytes; 0 keeps the window's own amount.
    int keptPictures = 0;
    // Filled by `--size` and the hidden options; ServeAsClient adds the language and verbosity,
    // which are parsed into `options`.
    LaunchOptions launch;
};

// Binds each option to a field of `request` by reference, so the request must stay in place until
// parsing is over.
void Describe(CLI::App& program, Request& request) {
    DriveOptions& options = request.options;
    program.set_version_flag("--version", std::string(BuildInfo::Version()));
    program.add_option("FILE", request.file, "The journey to play; - reads it from the standard input");
    program.add_option("--shots", options.shots, "Where `shot` saves its pictures")->type_name("DIR");
    program.add_option("--language", options.language, "For every client that does not name its own: en or ja");
    // The check does two jobs: SetSize rejects a bad size and also stores a good one in `launch`,
    // while the text itself goes to `options`. An empty string tells CLI11 that the value is
    // valid.
    program.add_option("--size", options.size, "Of the screen")->type_name("WxH")->check([&](const std::string& size) {
        return request.launch.SetSize(size) ? "" : "expected a size such as 750x1334";
    });
    program.add_option("--seed", options.seed, "Of the game's random source");
    program.add_flag("--verbose", options.verbose, "Print each line, and the game's whole log");
    program.add_option("--monkey", request.monkey, "After FILE, or a plain start, act at random and print a replay")
        ->type_name("SEED");
    program.add_option("--steps", request.steps, "How often the monkey acts");
    // `needs` and `excludes` look an option up by name at once, so `--monkey` and FILE have to be
    // added before this. The same holds for `--shots` and the two options below that need it.
    program
        .add_option("--from", request.from,
                    "Where the monkey begins, instead of FILE: title, home, battle, invasion, dispatch, rescue, raid, "
                    "raid-fight, pvp, pvp-match, areafight or areafight-fight")
        ->needs("--monkey")
        ->excludes("FILE");
    program.add_option("--preview", request.preview, "Save a picture of one layout")
        ->type_name("LAYOUT")
        ->needs("--shots");
    program.add_option("--reveal", request.reveal, "Inactive objects for the preview to show")->type_name("NAME");
    program.add_option("--sheet", request.sheet, "Save contact sheets of the layouts whose path starts so; . for all")
        ->type_name("PREFIX")
        ->needs("--shots");
    // An empty group keeps an option out of the help text; it is still parsed.
    program.add_flag("--client", request.client)->group("");
    program.add_option("--server", request.launch.server)->group("");
    program.add_option("--data-dir", request.launch.dataDirectory)->group("");
    program.add_option("--kept-pictures", request.keptPictures)->group("");
    program.add_flag("--cheat-menu", request.launch.cheatMenu)->group("");
    program.add_option("--server-store-damaged", request.launch.serverStoreDamaged)->group("");
    program.footer("Commands:\n" + Command::Help());
}

void PlayFile(Journey& journey, const std::string& file) {
    if (file == "-") {
        return journey.Play(std::cin, file);
    }
    std::ifstream script(file);
    if (!script) {
        throw Failure("cannot read " + file);
    }
    journey.Play(script, file);
}

void Play(Journey& journey, const Request& request) {
    // The first mode that applies wins: preview, sheet, file, then a plain start for a monkey
    // without `--from`. With `--from` no branch runs, as the monkey command itself is told where
    // to begin.
    if (!request.preview.empty()) {
        journey.Run("preview " + request.preview);
        for (const std::string& name : request.reveal) {
            journey.Run("reveal " + name);
        }
        // The picture is named by the last part of the layout's path: `menus/Home` runs `shot
        // Home`.
        journey.Run("shot " + std::filesystem::path(request.preview).filename().string());
    } else if (request.sheet) {
        journey.Start("A", {"--language", request.options.language, "--size", request.options.size});
        journey.Run("sheet " + *request.sheet);
    } else if (!request.file.empty()) {
        PlayFile(journey, request.file);
    } else if (request.monkey && request.from.empty()) {
        journey.Run("start");
    } else if (!request.monkey) {
        throw Failure("name a journey to play; --help says more");
    }
    // Stands apart from the chain above, so the monkey can go on from where a file ended. Seed 7
    // with `--from raid` and the default steps runs `monkey 7 300 from=raid`.
    if (request.monkey) {
        const std::string from = request.from.empty() ? "" : " from=" + request.from;
        journey.Run(fmt::format("monkey {} {}{}", *request.monkey, request.steps, from));
    }
    journey.Finish();
}

int Drive(Request request) {
    request.options.echo = request.monkey || request.options.verbose;
    const bool named = !request.file.empty() && request.file != "-";
    // Declared outside the `try` so that it is still alive when the handler below reports the
    // screen. `tests/raid.txt` gives the name `raid`; standard input or no file gives `journey`.
    Journey journey(request.options, named ? std::filesystem::path(request.file).stem().string() : "journey");
    try {
        // Inside the `try` and ahead of the first command, so an exception from it is reported
        // like one from the journey.
        RequireFreshContent(BuildInfo::SourceDirectory() / "content", BuildInfo::PackedContentDirectory());
        Play(journey, request);
        return 0;
    } catch (const Unplayable& reason) {
        // Unplayable is a runtime_error too, so its handler has to precede the general one, or a
        // skipped journey would count as failed.
        fmt::print(stderr, "SKIPPED {}\n", reason.what());
        return kSkippedExitCode;
    } catch (const std::exception& failure) {
        // Pushes out the buffered lines first, so that they do not turn up after the message on
        // stderr.
        std::fflush(stdout);
        journey.ReportScreen();
        fmt::print(stderr, "FAILED {}\n", failure.what());
        return 1;
    }
}

int ServeAsClient(Request request) {
    request.launch.language = request.options.language;
    request.launch.verbose = request.options.verbose;
    Client client(request.launch, request.options.seed, request.options.shots);
    if (request.keptPictures > 0) {
        // Megabytes to bytes: 64 becomes 67108864. Widening before the shift matters, as 2048
        // megabytes would already overflow an `int`.
        client.KeepPictures(size_t(request.keptPictures) << 20);
    }
    client.Serve();
    return 0;
}

} // namespace
} // namespace drevan::drive

int main(int argc, char** argv) {
    using namespace drevan::drive;
    try {
        Request request;
        CLI::App program("Plays journeys against the real client and a sandbox of their own", "drevan-drive");
        Describe(program, request);
        // This macro returns from `main` by itself when parsing stops, be it for `--help`,
        // `--version` or a bad option, so no role starts then.
        CLI11_PARSE(program, argc, argv);
        return request.client ? ServeAsClient(request) : Drive(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "drevan-drive: {}\n", error.what());
        return 1;
    }
}
