/*
 * Runs the sandbox server as a child process and talks to it over HTTP. Start spawns the program,
 * reads the line with its URL from a pipe and keeps URL and port; Stop signals the child and waits
 * for it. Command starts or stops the process itself and posts other lines to the control path,
 * while Get and Post both go through Exchange. A _process of 0 means that no child runs, and Start
 * and Stop go by that.
 */
#include "support/sandbox_process.h"

#include <csignal>
#include <memory>
#include <stdexcept>

#include <curl/curl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/build_info.h"
#include "engine/core/strings.h"

namespace drevan {
namespace {

/// What the sandbox prints before it listens when it found its store damaged.
constexpr std::string_view kDamagedStore = "damaged store: ";

/// Starts a program and returns the lines it prints up to the first that is not about its store; the last is empty
/// if it ends without one.
std::vector<std::string> SpawnAndReadLines(std::vector<std::string> words, pid_t& process) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    int pipe[2];
    // With O_CLOEXEC the child keeps only the copy made on its standard output. Without a pipe,
    // the single empty line makes Start report a failure.
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        return {""};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    if (posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
        // A failed spawn leaves the process id unspecified; 0 keeps Stop from signalling some
        // other process.
        process = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to go, or the read below would never see the end of the
    // output when the child exits early.
    close(pipe[1]);

    std::vector<std::string> lines(1);
    for (char character = 0; read(pipe[0], &character, 1) == 1;) {
        if (character != '\n') {
            lines.back() += character;
        } else if (lines.back().starts_with(kDamagedStore)) {
            lines.emplace_back();
        } else {
            break;
        }
    }
    close(pipe[0]);
    return lines;
}

size_t Append(char* data, size_t size, size_t count, std::string* text) {
    text->append(data, size * count);
    return size * count;
}

} // namespace

SandboxProcess::SandboxProcess(std::filesystem::path dataDirectory, int seed, std::filesystem::path content,
                               std::vector<std::string> switches)
    : _dataDirectory(std::move(dataDirectory)),
      _seed(seed),
      _content(content.empty() ? BuildInfo::PackedContentDirectory() : std::move(content)),
      _switches(std::move(switches)) {
    Start();
}

SandboxProcess::~SandboxProcess() {
    Stop();
}

void SandboxProcess::Start() {
    if (_process != 0) {
        return;
    }
    const std::string program = BuildInfo::ProgramDirectory() / "drevan-sandbox";
    std::vector<std::string> arguments = {program,      "--exit-with-parent",  "--port",    _port,
                                          "--data-dir", _dataDirectory,        "--content", _content,
                                          "--seed",     std::to_string(_seed), "--time",    std::to_string(kStartTime),
                                          "--control"};
    arguments.insert(arguments.end(), _switches.begin(), _switches.end());
    const std::vector<std::string> lines = SpawnAndReadLines(arguments, _process);
    if (lines.size() > 1) {
        _damagedStore = lines.front().substr(kDamagedStore.size());
    }
    const std::string& line = lines.back();
    if (!line.starts_with("listening on ")) {
        // When the constructor called Start, the throw means that no destructor runs, so the child
        // has to be stopped here.
        Stop();
        throw std::runtime_error(program + " did not start");
    }
    _url = SplitWords(line).back();
    // The next Start passes this port again, so a restarted sandbox is asked to take the same one.
    _port = SplitWords(_url, ":/").back();
}

void SandboxProcess::Stop(int signal) {
    if (_process != 0) {
        kill(_process, signal);
        // Waiting also reaps the child, so once Stop returns the process is gone and Start may use
        // its data directory again.
        waitpid(std::exchange(_process, 0), nullptr, 0);
    }
}

std::string SandboxProcess::Command(const std::string& line) {
    if (line == "start" || line == "stop" || line == "end") {
        // SIGKILL, sent for stop, cannot be caught, so the sandbox gets no chance to finish its
        // work, as in a crash; SIGTERM, sent for end, can be handled.
        line == "start" ? Start() : Stop(line == "end" ? SIGTERM : SIGKILL);
        return "";
    }
    Answer answer = Post("control", line);
    if (answer.status != 200) {
        throw std::runtime_error("server " + line + ": " + (answer.whole ? answer.body : "the sandbox is not running"));
    }
    return std::move(answer.body);
}

SandboxProcess::Account SandboxProcess::PrepareAccount(const std::string& kind) {
    const std::vector<std::string> words = SplitWords(Command("account " + kind));
    // Braces evaluate from left to right, so at(1) throws on an answer of fewer than two words
    // before begin() + 2 is formed. An answer of "a b c d" gives a, b and "c d".
    return {words.at(0), words.at(1), Join(std::vector(words.begin() + 2, words.end()), " ")};
}

SandboxProcess::Answer SandboxProcess::Get(const std::string& path) const {
    return Exchange(path, nullptr, {});
}

SandboxProcess::Answer SandboxProcess::Post(const std::string& path, const std::string& body,
                                            const std::vector<std::string>& headers) const {
    return Exchange(path, &body, headers);
}

SandboxProcess::Answer SandboxProcess::Exchange(const std::string& path, const std::string* body,
                                                const std::vector<std::string>& headers) const {
    // A name with nothing after the colon makes curl leave that header out, so a large post does
    // not wait for a go-ahead. It also gives the list its head, so the results of later appends
    // need not be kept.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(curl_slist_append(nullptr, "Expect:"),
                                                                     curl_slist_free_all);
    for (const std::string& header : headers) {
        curl_slist_append(list.get(), header.c_str());
    }

    Answer answer;
    std::string head;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, (_url + path).c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
    // With no header function set, curl passes the header lines to Append as well, with head as
    // the target.
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &head);
    if (body) {
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body->c_str());
    }
    answer.whole = curl_easy_perform(curl.get()) == CURLE_OK;

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    for (const std::string& line : SplitWords(head, "\r\n")) {
        // Cutting at the first colon lets a value hold more of them. Names are stored in lower
        // case, and a repeated header keeps its last value.
        if (const size_t colon = line.find(':'); colon != std::string::npos) {
            answer.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
    }
    return answer;
}

} // namespace drevan
