#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <csignal>

#include <sys/types.h>

namespace drevan {

/// A real drevan-sandbox on a free port, for as long as this lives. Every operation blocks, and throws if it fails.
class SandboxProcess {
public:
    /// Where a new data folder's clock starts: noon in UTC+9, half a day from the turn of the game's day.
    static constexpr int kStartTime = 1'800'068'400;

    struct Answer {
        /// False when the connection broke.
        bool whole = false;
        int status = 0;
        std::string body;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
    };

    struct Account {
        std::string userId;
        std::string uuid;
        std::string name;
    };

    /// An empty `content` is the build's own. `switches` go to the program, such as "--debug-commands"; it serves its
    /// console, which `Command` needs, unless they say "--no-control".
    explicit SandboxProcess(std::filesystem::path dataDirectory, int seed = 1, std::filesystem::path content = {},
                            std::vector<std::string> switches = {});
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;
    ~SandboxProcess();

    /// What `--server` takes.
    const std::string& url() const { return _url; }
    const std::filesystem::path& dataDirectory() const { return _dataDirectory; }
    /// Where the last start set its store aside, once, when it found it damaged; else empty.
    std::string TakeDamagedStore() { return std::exchange(_damagedStore, {}); }

    /// Runs a control command and returns its reply. "stop" ends the process at once, as a crash would, and "end" as a
    /// stop signal does, with its store in order; "start" brings it back, on the same port and data.
    std::string Command(const std::string& line);
    /// `kind` is "new", "ranked", "veteran" or one that a feature declares.
    Account PrepareAccount(const std::string& kind);

    Answer Get(const std::string& path) const;
    /// Each header is "Name: value".
    Answer Post(const std::string& path, const std::string& body, const std::vector<std::string>& headers = {}) const;

private:
    void Start();
    void Stop(int signal = SIGKILL);
    Answer Exchange(const std::string& path, const std::string* body, const std::vector<std::string>& headers) const;

    std::filesystem::path _dataDirectory;
    std::string _damagedStore;
    int _seed;
    std::filesystem::path _content;
    std::vector<std::string> _switches;
    pid_t _process = 0;
    std::string _port = "0";
    std::string _url;
};

} // namespace drevan
