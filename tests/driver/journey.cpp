/*
 * Plays a journey's script line by line, each line going either to a command in the driver or to
 * the client of the current profile. Clients are kept by profile, and each has its own data
 * folder, which outlives the client so that it can be started again. The sandbox starts when it is
 * first asked for, so its switches and its disk have to come earlier. A data folder can be moved
 * onto a small disk of its own, which can then be filled or made read-only.
 */
#include "driver/journey.h"

#include "driver/command.h"
#include "engine/core/build_info.h"
#include "engine/core/strings.h"
#include "support/sandbox_process.h"

#include <cerrno>
#include <fmt/format.h>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/statvfs.h>

namespace drevan::drive {
namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr std::string_view kDiskSize = "size=512m";

namespace fs = std::filesystem;

void Mount(const char* source, const fs::path& target, const char* type, unsigned long flags,
           const std::string& options = {}) {
    if (mount(source, target.c_str(), type, flags, options.empty() ? nullptr : options.c_str()) != 0) {
        const std::string why = fmt::format("cannot mount a disk on {}: {}", target.string(), std::strerror(errno));
        // Lacking the right to mount says nothing about the game, so it is reported as
        // `Unplayable`; any other error is a `Failure`. `Play` keeps the two apart.
        if (errno == EPERM) {
            throw Unplayable(why);
        }
        throw Failure(why);
    }
}

/// Once for the driver: the mounts that follow are seen by the clients it starts, and by nobody else.
void EnterOwnMountNamespace() {
    static const bool entered = [] {
        if (unshare(CLONE_NEWNS) != 0) {
            throw Unplayable(fmt::format("cannot have mounts of its own: {}", std::strerror(errno)));
        }
        // A new namespace starts with copies of the existing mounts, and those that are shared
        // would still pass new mounts on to the outside. Making the whole tree private stops that.
        Mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE);
        return true;
    }();
    (void)entered;
}

} // namespace

// A mount hides whatever its folder held, so the contents are set aside, copied onto the new disk
// and only then removed. The folder is created first so that the rename also works for a profile
// that has no data yet.
OwnDisk::OwnDisk(fs::path folder) : _folder(std::move(folder)) {
    EnterOwnMountNamespace();
    const fs::path before = _folder.string() + ".before";
    fs::create_directories(_folder);
    fs::rename(_folder, before);
    fs::create_directory(_folder);
    Mount("drevan-disk", _folder, "tmpfs", MS_NOSUID | MS_NODEV, fmt::format("{},mode=0700", kDiskSize));
    fs::copy(before, _folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove_all(before);
}

// Detaching works even while something still holds a file open there. The disk lives in memory, so
// its contents go with it.
OwnDisk::~OwnDisk() {
    umount2(_folder.c_str(), MNT_DETACH);
}

void OwnDisk::Fill() {
    struct statvfs disk{};
    if (statvfs(_folder.c_str(), &disk) != 0) {
        throw Failure(fmt::format("cannot measure {}: {}", _folder.string(), std::strerror(errno)));
    }
    // Shrinks the disk to exactly what it holds, which leaves no free block: with 1000 blocks of
    // 4096 bytes in use, the new size is 4096000 bytes.
    Remount(fmt::format("size={}", uint64_t(disk.f_blocks - disk.f_bfree) * disk.f_frsize));
}

void OwnDisk::MakeReadOnly() {
    // A remount replaces the flags of the mount, so the ones set at first are repeated here.
    Mount(nullptr, _folder, nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV);
}

void OwnDisk::MakeReadOnly(const fs::path& file) {
    // Read-only is a property of a mount, so the file is first bound onto itself to become one. It
    // takes two calls because the binding call ignores the read-only flag; only the remount
    // applies it.
    Mount(file.c_str(), file, nullptr, MS_BIND);
    Mount(nullptr, file, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | MS_NOSUID | MS_NODEV);
    _readOnlyFiles.push_back(file);
}

void OwnDisk::Mend() {
    // Taking the list out leaves it empty, so a second `Mend` does not unmount the same files
    // again.
    for (const fs::path& file : std::exchange(_readOnlyFiles, {})) {
        umount2(file.c_str(), MNT_DETACH);
    }
    // Undoes both `Fill` and `MakeReadOnly`: the full size returns, and the missing read-only flag
    // makes the disk writable again.
    Remount(std::string(kDiskSize));
}

void OwnDisk::Remount(const std::string& options) {
    Mount(nullptr, _folder, nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, options);
}

Journey::Journey(DriveOptions options, std::string name) : _options(std::move(options)), _name(std::move(name)) {}

Journey::~Journey() = default;

void Journey::Play(std::istream& script, const std::filesystem::path& file) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        try {
            Run(text);
        } catch (const Unplayable& reason) {
            throw Unplayable(fmt::format("{}:{}: {}\n{}", file.string(), number, Trim(text), reason.what()));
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
        // Replaced before the line is parsed, so a remembered text with spaces becomes several
        // words unless the script puts quotes around it.
        text = ReplaceAll(text, "$" + remembered->first, remembered->second);
    }
    const Line line = Line::Parse(text);
    if (line.command.empty()) {
        return {};
    }
    // Lines of included fragments are not echoed, only the `include` itself.
    if (_options.echo && _includeDepth == 0 && line.command != "monkey") {
        fmt::print("{}\n", line.text);
    }
    const Command& command = Command::For(line);
    if (command.inClient) {
        // Only a client's command has an answer, which is what `remember` keeps; a driver's
        // command gives an empty text.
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
        // Meant for after a failure, so a picture that cannot be taken is only noted on stderr and
        // does not replace the failure being reported.
        client().Run("report " + Quoted((folder / (_name + "-failed.png")).string()));
    } catch (const Failure& failure) {
        fmt::print(stderr, "no picture: {}\n", failure.what());
    }
}

void Journey::Start(const std::string& profile, std::vector<std::string> arguments) {
    // A client that ended by itself still has its entry, so its profile needs a `kill` before it
    // can start again.
    if (_clients.contains(profile)) {
        throw Failure(fmt::format("profile {} is already running", profile));
    }
    // Must come before `dataFolder()`, which is derived from the current profile.
    _profile = profile;
    arguments.insert(arguments.end(), {"--data-dir", dataFolder().string()});
    if (!_options.shots.empty()) {
        arguments.insert(arguments.end(), {"--shots", _options.shots});
    }
    if (_options.verbose) {
        arguments.emplace_back("--verbose");
    }
    _clients[profile] = std::make_unique<ClientProcess>(std::move(arguments));
}

void Journey::Use(const std::string& profile) {
    _profile = profile;
    // Called only for its check: it throws when the profile has no client.
    client();
}

void Journey::Kill() {
    client();
    _clients.erase(_profile);
}

fs::path Journey::dataFolder() const {
    return _folder.path() / ("client-" + _profile);
}

bool Journey::running() const {
    const auto found = _clients.find(_profile);
    return found != _clients.end() && found->second->alive();
}

OwnDisk& Journey::disk() {
    std::unique_ptr<OwnDisk>& disk = _disks[_profile];
    if (!disk) {
        // `OwnDisk` renames the folder and copies it, which must not happen under a client that is
        // writing there. Once made, the disk is kept for the profile and is handed out even while
        // the client runs.
        if (running()) {
            throw Failure("a data folder is moved onto a disk of its own only while its client is down: `kill` it");
        }
        disk = std::make_unique<OwnDisk>(dataFolder());
    }
    return *disk;
}

OwnDisk& Journey::serverDisk() {
    // The leading space keeps this key apart from that of a profile called `server`.
    std::unique_ptr<OwnDisk>& disk = _disks[" server"];
    if (!disk) {
        if (_sandbox) {
            throw Failure("the sandbox's folder is moved onto a disk of its own only before the sandbox starts");
        }
        disk = std::make_unique<OwnDisk>(_folder.path() / "server");
    }
    return *disk;
}

SandboxProcess& Journey::sandbox() {
    if (!_sandbox) {
        // The switches are read only here, which is why `AddSandboxSwitch` refuses any that come
        // later.
        _sandbox =
            std::make_unique<SandboxProcess>(_folder.path() / "server", 1, std::filesystem::path(), _sandboxSwitches);
    }
    return *_sandbox;
}

void Journey::AddSandboxSwitch(const std::string& name) {
    if (_sandbox) {
        throw Failure("a switch of the sandbox comes before anything that starts it");
    }
    _sandboxSwitches.push_back(name);
}

ClientProcess& Journey::client() {
    const auto found = _clients.find(_profile);
    if (found == _clients.end()) {
        throw Failure("no client is running: `start` one");
    }
    return *found->second;
}

} // namespace drevan::drive
