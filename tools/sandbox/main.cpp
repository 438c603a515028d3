#include <csignal>
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/stat.h>

#include "engine/core/build_info.h"
#include "engine/storage/settings.h"
#include "sandbox/core/chance.h"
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

void Run(const Options& options) {
    // Every request is one transaction, so there is nothing to put in order before leaving.
    std::signal(SIGTERM, [](int) { std::_Exit(0); });
    std::signal(SIGPIPE, SIG_IGN);
    if (options.exitWithParent) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
    umask(S_IRWXG | S_IRWXO);
    SeedChance(options.seed.value_or(std::random_device()()));

    std::filesystem::create_directories(options.dataDirectory);
    Settings::LoadOverrides(std::filesystem::path(options.dataDirectory) / "settings.conf");
    const auto database = std::filesystem::path(options.dataDirectory) / "sandbox.sqlite";
    const bool isNew = !std::filesystem::exists(database);
    Host host(database, options.content);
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
