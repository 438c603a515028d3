#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "sandbox/core/words.h"

namespace drevan::sandbox {

/// The latest requests and how each ended. It never sees a form, which holds what logs a player in.
class RequestLog {
public:
    struct Entry {
        std::string name;
        /// A result code, an HTTP status, or what a fault did.
        std::string outcome;
        std::string reason;
    };

    static std::string Help();

    void Add(Entry entry);
    /// The reply, or none when the command is not about the log. Refuses when the log is not as expected.
    std::optional<std::string> Obey(const std::string& command, Words& words);

private:
    std::string Text() const;

    std::mutex _mutex;
    std::deque<Entry> _entries;
};

} // namespace drevan::sandbox
