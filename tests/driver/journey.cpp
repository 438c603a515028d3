#include "driver/journey.h"

#include "driver/command.h"
#include "engine/core/build_info.h"
#include "engine/core/strings.h"
#include "support/sandbox_process.h"

#include <fmt/format.h>
#include <sstream>

namespace drevan::drive {
namespace {

constexpr int kMaxIncludeDepth = 16;

} // namespace

Journey::Journey(DriveOptions options, std::string name) : _options(std::move(options)), _name(std::move(name)) {}

Journey::~Journey() = default;

void Journey::Play(std::istream& script, const std::filesystem::path& file) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        try {
            Run(text);
        } catch (const std::exception& failure) {
            throw Failure(fmt::format("{}:{}: {}\n{}", file.string(), number, Trim(text), failure.what()));
        }
    }
}

void Journey::Include(const std::string& fragment, const std::map<std::string, Word>& arguments) {
    const std::filesystem::path file = "tests/journeys/" + fragment + ".steps";
    std::string text = ReadFile(BuildInfo::SourceDirectory() / file);
    // Backwards, so that `$name` does not take the start of `$names`.
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
        text = ReplaceAll(text, "$" + argument->first, argument->second.text);
    }
    if (++_includeDepth > kMaxIncludeDepth) {
        throw Failure("the fragment includes itself");
    }
    std::istringstream script(text);
    Play(script, file);
    --_includeDepth;
}

std::string Journey::Run(const std::string& written) {
    std::string text = written;
    // Backwards, so that `$code` does not take the start of `$codes`.
    for (auto remembered = _remembered.rbegin(); remembered != _remembered.rend(); ++remembered) {
        text = ReplaceAll(text, "$" + remembered->first, remembered->second);
    }
    const Line line = Line::Parse(text);
    if (line.command.empty()) {
        return {};
    }
    if (_options.echo && _includeDepth == 0 && line.command != "monkey") {
        fmt::print("{}\n", line.text);
    }
    const Command& command = Command::For(line);
    if (command.inClient) {
        return client().Run(line.text);
    }
    command.inDriver(*this, line);
    return {};
}

void Journey::Finish() {
    for (auto& [profile, client] : _clients) {
        client->Finish();
    }
}

void Journey::Remember(const std::string& name, std::string text) {
    _remembered[name] = std::move(text);
}

void Journey::ReportScreen() {
    if (!_clients.contains(_profile) || !client().alive()) {
        return;
    }
    // Without --shots the picture goes beside the build, where it outlasts the run.
    const std::filesystem::path folder =
        _options.shots.empty() ? BuildInfo::ProgramDirectory().parent_path() / "failures" : _options.shots.c_str();
    try {
        client().Run("report " + Quoted((folder / (_name + "-failed.png")).string()));
    } catch (const Failure& failure) {
        fmt::print(stderr, "no picture: {}\n", failure.what());
    }
}

void Journey::Start(const std::string& profile, std::vector<std::string> arguments) {
    if (_clients.contains(profile)) {
        throw Failure(fmt::format("profile {} is already running", profile));
    }
    arguments.insert(arguments.end(), {"--data-dir", (_folder.path() / ("client-" + profile)).string()});
    if (!_options.shots.empty()) {
        arguments.insert(arguments.end(), {"--shots", _options.shots});
    }
    if (_options.verbose) {
        arguments.emplace_back("--verbose");
    }
    _clients[profile] = std::make_unique<ClientProcess>(std::move(arguments));
    _profile = profile;
}

void Journey::Use(const std::string& profile) {
    _profile = profile;
    client();
}

void Journey::Kill() {
    client();
    _clients.erase(_profile);
}

SandboxProcess& Journey::sandbox() {
    if (!_sandbox) {
        _sandbox = std::make_unique<SandboxProcess>(_folder.path() / "server");
    }
    return *_sandbox;
}

ClientProcess& Journey::client() {
    const auto found = _clients.find(_profile);
    if (found == _clients.end()) {
        throw Failure("no client is running: `start` one");
    }
    return *found->second;
}

} // namespace drevan::drive
