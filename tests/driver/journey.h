#pragma once

#include "driver/client_process.h"
#include "driver/line.h"
#include "engine/core/files.h"

#include <iosfwd>
#include <memory>
#include <vector>

namespace drevan {
class SandboxProcess;
}

namespace drevan::drive {

/// A small disk in memory, mounted on a client's data folder in a mount namespace of the driver's own, so that a
/// journey can fill it up or make it read-only as the system would: writes then fail with ENOSPC or EROFS, for root
/// too. It needs the right to mount, as root in most containers has.
class OwnDisk {
public:
    /// Moves what the folder holds onto the new disk.
    explicit OwnDisk(std::filesystem::path folder);
    /// The disk goes; what it held is lost with the journey's folder.
    ~OwnDisk();
    OwnDisk(const OwnDisk&) = delete;
    OwnDisk& operator=(const OwnDisk&) = delete;

    /// No room is left beyond what is written already.
    void Fill();
    /// Refuses every write. A disk on which a file is open for writing cannot be turned, so the client must be down.
    void MakeReadOnly();
    /// Refuses every write to that file of the folder, and only to it; the client must be down.
    void MakeReadOnly(const std::filesystem::path& file);
    /// Writable, with room again.
    void Mend();

private:
    void Remount(const std::string& options);

    std::filesystem::path _folder;
    std::vector<std::filesystem::path> _readOnlyFiles;
};

/// What the command line says about a run.
struct DriveOptions {
    /// Where pictures go; empty for none.
    std::string shots;
    /// What `start` uses unless it says otherwise.
    std::string language;
    std::string size = "750x1334";
    int seed = 1;
    bool verbose = false;
    /// Prints each line before it runs.
    bool echo = false;
};

/// One run of a script, with the sandbox, the clients and the data folders that are its own.
class Journey {
public:
    /// `name` names the picture of a failure.
    Journey(DriveOptions options, std::string name);
    ~Journey();

    /// Runs each line as it is read. A Failure says which line it was.
    void Play(std::istream& script, const std::filesystem::path& file);
    /// Plays a fragment, with `$name` replaced by the arguments.
    void Include(const std::string& fragment, const std::map<std::string, Word>& arguments);
    /// Runs one line and gives the client's answer, if it was for the client.
    std::string Run(const std::string& text);
    /// Lets the clients shut down in order.
    void Finish();
    /// From now on `$name` in a line stands for this text.
    void Remember(const std::string& name, std::string text);
    /// Prints what the current client shows and saves a picture of it.
    void ReportScreen();

    /// Launches the client of a profile, on the data it had before, and makes it the current one.
    void Start(const std::string& profile, std::vector<std::string> arguments);
    void Use(const std::string& profile);
    void Kill();

    /// The data folder of the current profile, whether or not its client runs.
    std::filesystem::path dataFolder() const;
    bool running() const;
    /// From now on the current profile's data folder lies on a disk of its own (see `OwnDisk`), which is made at the
    /// first call, while the profile's client does not run.
    class OwnDisk& disk();
    /// The same for the sandbox's data folder: made before the sandbox first starts, which it must not have yet.
    class OwnDisk& serverDisk();

    /// Started on first use.
    SandboxProcess& sandbox();
    /// A switch that the sandbox starts with, given before it starts.
    void AddSandboxSwitch(const std::string& name);
    ClientProcess& client();
    const DriveOptions& options() const { return _options; }

private:
    DriveOptions _options;
    std::string _name;
    TemporaryDirectory _folder;
    /// Before the clients, so that a disk outlasts the client that writes to it.
    std::map<std::string, std::unique_ptr<OwnDisk>> _disks;
    std::unique_ptr<SandboxProcess> _sandbox;
    std::vector<std::string> _sandboxSwitches;
    std::map<std::string, std::unique_ptr<ClientProcess>> _clients;
    /// The profile that a plain `start` launches is the current one from the first line on.
    std::string _profile = "A";
    int _includeDepth = 0;
    std::map<std::string, std::string> _remembered;
};

} // namespace drevan::drive
