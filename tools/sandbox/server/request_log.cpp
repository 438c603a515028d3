/*
 * Keeps the latest requests in a queue, dropping the oldest when it is full, and answers the
 * console commands that list, clear or check them. One mutex guards the queue. Obey holds it for
 * the whole command, so a check and the listing in its refusal show the same entries, and Text
 * takes no lock because Obey already has it.
 */
#include "sandbox/server/request_log.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "sandbox/core/route.h"

namespace drevan::sandbox {
namespace {

constexpr std::size_t kMostEntries = 10'000;

/// Tests an entry against "PATH" or "PATH=OUTCOME".
auto Like(const std::string& expected) {
    // "/a/b=200" becomes the parts "a/b" and "200"; the slash goes because logged names have none
    // in front. The parts are kept by value, as `expected` may be a temporary.
    return [parts = Split(expected.substr(expected.starts_with('/') ? 1 : 0), '=')](const RequestLog::Entry& entry) {
        return MatchPath(parts[0], entry.name) && (parts.size() == 1 || parts[1] == entry.outcome);
    };
}

} // namespace

std::string RequestLog::Help() {
    return "log [clear]: list the requests so far, or forget them\n"
           "saw PATH[=OUTCOME]...: fail unless these came in this order, perhaps with others between\n"
           "count PATH[=OUTCOME] N: fail unless exactly so many came\n";
}

void RequestLog::Add(Entry entry) {
    const std::lock_guard lock(_mutex);
    _entries.push_back(std::move(entry));
    if (_entries.size() > kMostEntries) {
        _entries.pop_front();
    }
}

std::optional<std::string> RequestLog::Obey(const std::string& command, Words& words) {
    const std::lock_guard lock(_mutex);
    if (command == "log") {
        if (words.Take("clear")) {
            _entries.clear();
        }
        return Text();
    }
    if (command == "saw") {
        auto next = _entries.begin();
        do {
            const std::string expected = words.Next();
            // Each search starts after the last match, so with A, X, B logged "saw A B" passes,
            // "saw B A" fails, and "saw A A" needs a second A.
            next = std::find_if(next, _entries.end(), Like(expected));
            Require(next != _entries.end(), Failure, fmt::format("{} did not come in its turn:\n{}", expected, Text()));
            ++next;
        } while (!words.empty());
        return "";
    }
    if (command == "count") {
        const auto count = std::ranges::count_if(_entries, Like(words.Next()));
        Require(count == words.Int(), Failure, fmt::format("{} came:\n{}", count, Text()));
        return "";
    }
    return std::nullopt;
}

std::string RequestLog::Text() const {
    std::string text;
    for (const Entry& entry : _entries) {
        text += fmt::format("{}={}{}\n", entry.name, entry.outcome, entry.reason.empty() ? "" : " " + entry.reason);
    }
    return text;
}

} // namespace drevan::sandbox
