#include "app/data_folder_lock.h"
#include "app/frame_pacer.h"
#include "engine/audio/sound_device.h"
#include "engine/core/build_info.h"
#include "engine/device/desktop.h"
#include "engine/device/process_signals.h"
#include "engine/layout/library.h"
#include "engine/layout/values.h"
#include "engine/net/url.h"
#include "engine/render/window.h"
#include "engine/storage/paths.h"
#include "shell/application.h"

#include <filesystem>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace drevan {
namespace {

/// Why the game cannot keep its data in or under `folder`: the nearest part of it that is already there must be a
/// folder. One that cannot be written is left to the launch, which says so in the window. An empty path names no
/// folder: taken as it stands, it would be the default folder to the game and the root to whatever joins a name to it.
std::string NotAFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return "expected a folder's path, not an empty one";
    }
    for (std::filesystem::path there = folder; !there.empty(); there = there.parent_path()) {
        std::error_code unknown;
        const std::filesystem::file_type type = std::filesystem::status(there, unknown).type();
        if (type != std::filesystem::file_type::not_found) {
            const bool usable =
                type == std::filesystem::file_type::directory || type == std::filesystem::file_type::unknown;
            return usable ? "" : there.string() + " is not a folder";
        }
        if (there == there.parent_path()) {
            break;
        }
    }
    return "";
}

void Describe(CLI::App& program, LaunchOptions& options) {
    program.set_version_flag("--version", fmt::format("Drevan {}", BuildInfo::Version()));
    program.add_option("--server", options.server, "The game server's address")
        ->type_name("URL")
        ->check([](const std::string& url) {
            return IsReachableWebUrl(url) ? "" : "expected an address such as http://127.0.0.1:8080/";
        });
    program.add_option("--data-dir", options.dataDirectory, "Where saves and downloads are kept")
        ->type_name("DIR")
        ->check(NotAFolder);
    program.add_option("--language", options.language, "The language of the texts")->check(CLI::IsMember({"en", "ja"}));
    program.add_option("--size", "The window's size")->type_name("WxH")->check([&options](const std::string& size) {
        return options.SetSize(size) ? "" : "expected a size such as 540x960";
    });
    program.add_flag("--verbose", options.verbose, "Log everything");
    // For ./play, whose sandbox found its store damaged as it started.
    program.add_option("--server-store-damaged", options.serverStoreDamaged, "Where the server's damaged store lies")
        ->type_name("FILE")
        ->group("");
    // For ./play, whose sandbox cannot write where it keeps its accounts.
    program.add_option("--server-store-refused", options.serverStoreRefused, "Where the server may not write")
        ->type_name("PATH")
        ->group("");
#ifndef NDEBUG
    // Release builds have no developer tools at all.
    program.add_flag("--cheat-menu", options.cheatMenu, "Offer the developers' cheat menu over Home");
#endif
}

/// Longer than the game's end ever takes, for an end that waits on something that never comes.
constexpr std::chrono::seconds kEndingPatience{3};

/// Throws when another copy of the game runs on the data folder.
void HoldDataFolder(const LaunchOptions& options) {
    const std::filesystem::path folder = Paths::DataFolder(options.dataDirectory);
    if (!TakeDataFolder(folder)) {
        throw std::runtime_error("the game is already running with its data in " + folder.string());
    }
}

/// False when the game ended because it could not go on.
bool Play(const LaunchOptions& options) {
    Application::RequireContent();
    ProcessSignals::Install(kEndingPatience);
    HoldDataFolder(options);
    // The window comes first and goes last: the engine's objects hold its textures.
    Window window({.width = options.width, .height = options.height});
    SoundDevice speaker;
    Application application(options, Engine::Timing::Real);
    application.Launch();
    // Beside the screen of a wide window lies the theme's ink, as behind the screens themselves.
    window.SetBackdrop(layout::ReadColor({.name = "backdrop", .value = "ink"}, layout::Library::BuiltIn()));
    FrameLoop loop(application.engine(), window);
    while (!Desktop::quitRequested()) {
        loop.RunFrame();
    }
    ProcessSignals::Ending();
    return !Desktop::quitFailing();
}

} // namespace
} // namespace drevan

int main(int argc, char** argv) {
    drevan::LaunchOptions options;
    CLI::App program("Drevan, an online role-playing game", "drevan");
    drevan::Describe(program, options);
    bool dryRun = false;
    // For ./play, which checks before its sandbox writes to the data folder.
    program.add_flag("--dry-run", dryRun, "Check the options and that no other copy uses the data folder, and end")
        ->group("");
    CLI11_PARSE(program, argc, argv);
    try {
        if (dryRun) {
            drevan::HoldDataFolder(options);
            return 0;
        }
        return drevan::Play(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "drevan: {}\n", error.what());
        return 1;
    }
}
