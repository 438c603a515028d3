#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/build_info.h"
#include "engine/storage/database_files.h"
#include "engine/storage/settings.h"
#include "sandbox/core/chance.h"
#include "sandbox/core/store.h"
#include "sandbox/core/world.h"
#include "sandbox/server/http_server.h"
#include "sandbox/server/server.h"

namespace drevan::sandbox {
namespace {

struct Options {
    int port = 0;
    std::string dataDirectory;
    std::string content = BuildInfo::PackedContentDirectory();
    std::optional<std::uint64_t> seed;
    std::optional<int> time;
    bool exitWithParent = false;
    bool verbose = false;
    bool debugCommands = false;
    bool control = false;
};

/// The signals that stop the sandbox: `kill`, a terminal's Ctrl-C or its closing, and the end of the program that
/// started it with --exit-with-parent.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&signals, signal);
    }
    return signals;
}

/// Waits for a stop signal, then ends the process once the requests that run are through and the write-ahead file is
/// folded into the database, so that what was acknowledged lies in the one file when the sandbox is down. A request
/// held past a few seconds (the console's `stall`) is left unanswered, and the store as a crash would leave it.
void StopOnSignal(Host& host) {
    std::thread([&host, signals = StopSignals()] {
        int signal = 0;
        sigwait(&signals, &signal);
        // As a writer takes its turn, but never for longer than the deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        const auto take = [&](auto& lock) {
            while (!lock.try_lock()) {
                if (std::chrono::steady_clock::now() > deadline) {
                    std::_Exit(0);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        };
        take(host.gate);
        take(host.turn);
        if (!host.store.Checkpoint()) {
            fmt::print(stderr, "drevan-sandbox: the write-ahead file could not be folded into the store; it is read "
                               "again at the next start\n");
        }
        std::_Exit(0);
    }).detach();
}

/// Where the sandbox cannot write, it says so before it listens rather than refuse every request that writes.
void RequireWritable(const std::filesystem::path& folder, const std::filesystem::path& database) {
    for (const auto& path : {folder, database}) {
        std::error_code missing;
        if (std::filesystem::exists(path, missing) && access(path.c_str(), W_OK) != 0) {
            throw std::runtime_error(fmt::format("{} may not be written: {}", path.string(), std::strerror(errno)));
        }
    }
}

void Run(const Options& options) {
    const sigset_t stops = StopSignals();
    // Before any thread starts, so that every thread leaves them to the one that waits for them.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    if (options.exitWithParent) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
    umask(S_IRWXG | S_IRWXO);
    SeedChance(options.seed.value_or(std::random_device()()));

    const std::filesystem::path folder = options.dataDirectory;
    std::filesystem::create_directories(folder);
    Settings::LoadOverrides(folder / "settings.conf");
    const auto database = folder / "sandbox.sqlite";
    RequireWritable(folder, database);
    if (const auto repair = RepairIfDamaged(database)) {
        // A store that lost its write-ahead file is set aside without one: the line says which.
        std::error_code unknown;
        const bool keptWithJournal = std::filesystem::exists(DatabaseFiles::WriteAheadOf(repair->aside), unknown);
        fmt::print(stderr,
                   "drevan-sandbox: the store of accounts was damaged ({}). It is kept as {}{}, and a new store "
                   "holds what could still be read of it: {} records of {} accounts\n",
                   repair->damage, repair->aside.string(), keptWithJournal ? ", with its write-ahead file" : "",
                   repair->records, repair->accounts);
        // Before the line that says it listens, for ./play and the tests, which tell the player in the game's window.
        fmt::print("damaged store: {}\n", repair->aside.string());
        std::fflush(stdout);
    }
    std::error_code unknown;
    const bool isNew = !std::filesystem::exists(std::filesystem::symlink_status(database, unknown));
    Host host(database, options.content);
    StopOnSignal(host);
    host.debugCommands = options.debugCommands;
    host.control = options.control;
    if (isNew && options.time) {
        World world(host, "");
        world.SetNow(*options.time);
        world.Commit();
    }

    Server server(host, options.verbose);
    ServeHttp(
        options.port,
        [&](int port) {
            host.url = fmt::format("http://127.0.0.1:{}/", port);
            fmt::print("listening on {}\n", host.url);
            std::fflush(stdout);
        },
        [&](const Incoming& request) { return server.Answer(request); });
}

} // namespace
} // namespace drevan::sandbox

int main(int argc, char** argv) {
    drevan::sandbox::Options options;
    CLI::App app("A local game and asset server to play and test Drevan against.", "drevan-sandbox");
    app.set_version_flag("--version", std::string(drevan::BuildInfo::Version()));
    app.add_option("--port", options.port, "The loopback port; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDirectory, "Where accounts are kept")->required();
    app.add_option("--content", options.content, "The packer's output folder");
    app.add_option("--seed", options.seed, "Makes ids, drops and draws repeat");
    app.add_option("--time", options.time, "The Unix time at which the clock of a new data folder starts");
    app.add_flag("--exit-with-parent", options.exitWithParent, "End when the starting program does");
    app.add_flag("--verbose", options.verbose, "Print every request");
    app.add_flag("--debug-commands", options.debugCommands,
                 "Serve the developers' commands, which change an account at will");
    app.add_flag("--control,!--no-control", options.control,
                 "Serve POST /control, the commands of tests and journeys, which change anything at will");
    CLI11_PARSE(app, argc, argv);

    try {
        drevan::sandbox::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "drevan-sandbox: {}\n", error.what());
        return 1;
    }
}
