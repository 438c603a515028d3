#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <string>

#include "sandbox/core/words.h"

namespace drevan::sandbox {

/// Something that is to go wrong with the next requests of a name.
struct Fault {
    enum class Kind { Fail, Http, Drop, Lose, Cut, Stall, Garbage, Reply, Patch, Header, Corrupt };

    Kind kind;
    std::string pattern = {};
    /// The code or status; for a stall that has been taken, how many times requests had been resumed by then.
    int number = 0;
    std::string text = {};
    /// Negative for ever.
    int times = 1;
};

/// The faults that have been ordered and have not happened yet. They do not survive a restart.
class Faults {
public:
    static std::string Help();

    /// False when the command is not about faults.
    bool Obey(const std::string& command, Words& words);
    /// The first fault ordered for a request of that name, which thereby happens.
    std::optional<Fault> Take(const std::string& name);
    /// Holds a stalled request until "resume"; false when the server goes down first, or nothing comes within a
    /// minute.
    bool WaitForResume(const Fault& stall);

private:
    std::mutex _mutex;
    std::condition_variable _resumed;
    std::list<Fault> _pending;
    int _resumeCount = 0;
    bool _down = false;
};

} // namespace drevan::sandbox
