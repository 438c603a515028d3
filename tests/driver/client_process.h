#pragma once

#include "driver/channel.h"

#include <sys/types.h>
#include <vector>

namespace drevan::drive {

/// The driver's handle on one running client: this same program, started again with `--client`.
class ClientProcess {
public:
    explicit ClientProcess(std::vector<std::string> arguments);
    /// Ends the process at once, as a crash or a dead battery would.
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    /// Has the client run a line and gives its answer. Throws a Failure if it refuses, crashes or hangs.
    std::string Run(std::string_view line);
    /// Lets the client shut down in order, and throws a Failure if that goes wrong.
    void Finish();

    bool alive() const { return _id > 0; }

private:
    /// Ends the process if need be, and gives its wait status.
    int Reap(bool force);

    pid_t _id = 0;
    std::optional<Channel> _channel;
};

} // namespace drevan::drive
