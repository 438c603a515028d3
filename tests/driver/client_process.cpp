/*
 * Starts this program again as a client and talks to it over a pair of sockets. Run sends a line
 * and waits for its answer; Finish and the destructor end the process. Reap sets `_id` to 0, after
 * which alive() is false and the process is not waited for again.
 */
#include "driver/client_process.h"

#include "driver/line.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace drevan::drive {
namespace {

/// Far more than any one line takes, even under the sanitizers on a busy machine.
constexpr int kHangSeconds = 300;

// SIGKILL is told as a hang because Run kills a client that gave no answer. One that had already
// crashed keeps its own signal in the status.
std::string Describe(int status) {
    if (!WIFSIGNALED(status)) {
        return fmt::format("the client ended with status {}", WEXITSTATUS(status));
    }
    return WTERMSIG(status) == SIGKILL ? "the client hung"
                                       : fmt::format("the client crashed: {}", strsignal(WTERMSIG(status)));
}

} // namespace

ClientProcess::ClientProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"drevan-drive", "--client"});
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        throw Failure("cannot make a socket for the client");
    }
    _channel.emplace(ends[0]);
    std::fflush(nullptr);
    _id = fork();
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], Channel::kClientDescriptor);
        // When `ends[1]` already is that descriptor, dup2 does nothing and the close-on-exec flag
        // stays, so it is cleared here.
        fcntl(Channel::kClientDescriptor, F_SETFD, 0);
        execv("/proc/self/exe", pointers.data());
        _exit(127);
    }
    // With this copy left open, Receive would not notice that the client has died.
    close(ends[1]);
    if (_id < 0) {
        throw Failure("cannot start the client");
    }
}

ClientProcess::~ClientProcess() {
    if (alive()) {
        Reap(true);
    }
}

std::string ClientProcess::Run(std::string_view line) {
    if (!alive()) {
        throw Failure("the client is not running");
    }
    std::fflush(nullptr);
    _channel->Send(line);
    const std::optional<std::string> answer = _channel->Receive(kHangSeconds);
    if (!answer) {
        throw Failure(Describe(Reap(true)));
    }
    if (answer->front() != Channel::kDone) {
        throw Failure(answer->substr(1));
    }
    return answer->substr(1);
}

void ClientProcess::Finish() {
    // Closing this end makes the client's Receive return nothing, which ends its Serve loop.
    _channel.reset();
    if (const int status = alive() ? Reap(false) : 0; status != 0) {
        throw Failure("while shutting down, " + Describe(status));
    }
}

int ClientProcess::Reap(bool force) {
    if (force) {
        kill(_id, SIGKILL);
    }
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(_id, &status, 0));
    _id = 0;
    return status;
}

} // namespace drevan::drive
