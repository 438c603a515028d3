#pragma once

#include "driver/client_process.h"
#include "driver/line.h"
#include "engine/core/files.h"

#include <iosfwd>
#include <memory>

namespace drevan {
class SandboxProcess;
}

namespace drevan::drive {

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

    /// Started on first use.
    SandboxProcess& sandbox();
    ClientProcess& client();
    const DriveOptions& options() const { return _options; }

private:
    DriveOptions _options;
    std::string _name;
    TemporaryDirectory _folder;
    std::unique_ptr<SandboxProcess> _sandbox;
    std::map<std::string, std::unique_ptr<ClientProcess>> _clients;
    std::string _profile;
    int _includeDepth = 0;
    std::map<std::string, std::string> _remembered;
};

} // namespace drevan::drive
