/*
 * Turns typed orders into faults and hands each one to a later request whose name matches. Obey
 * looks the command up in a table, parses its arguments and queues the fault; Take draws the first
 * match; WaitForResume blocks a request that drew a stall. One mutex guards the queue, the down
 * flag and the resume count they share. A stall must come from Take, which stamps it with the
 * count that the wait compares.
 */
#include "sandbox/server/faults.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "sandbox/core/route.h"

namespace drevan::sandbox {
namespace {

// A row drives both the help and the parser: a non-empty `number` or `text` is the usage shown,
// and also makes ReadFault read that argument.
struct Switch {
    std::string_view name;
    Fault::Kind kind;
    std::string_view number;
    std::string_view text;
    std::string_view help;
};

using enum Fault::Kind;
constexpr Switch kSwitches[] = {
    {"fail", Fail, " CODE", " [MESSAGE]", "answer with a result code, without acting"},
    {"http", Http, " STATUS", "", "answer with an HTTP status, without acting"},
    {"drop", Drop, "", "", "break the connection, without acting"},
    {"garbage", Garbage, "", "", "answer nonsense, without acting"},
    {"reply", Reply, "", " TEXT", "answer with that body, without acting"},
    {"stall", Stall, "", "", "hold the request until \"resume\""},
    {"lose", Lose, "", "", "act, then break the connection"},
    {"cut", Cut, "", "", "act, then send half of the answer"},
    {"patch", Patch, "", " JSON", "act, and merge that object into the answer; null removes a member"},
    {"header", Header, "", " NAME VALUE", "act, and send that header in place of the one of that name"},
    {"corrupt", Corrupt, "", "", "change bytes of the answer; an archive may go by its bare name"},
};

int ReadTimes(Words& words) {
    if (words.Take("always")) {
        return -1;
    }
    const std::string word = words.Peek();
    // Only a count above zero is consumed: "x3" gives 3, while "x0" or "xyz" is left for the text
    // and the fault happens once.
    const int times = word.starts_with('x') ? ParseInt(word.substr(1)).value_or(0) : 0;
    if (times > 0) {
        words.Next();
    }
    return std::max(times, 1);
}

Fault ReadFault(const Switch& order, Words& words) {
    Fault fault{.kind = order.kind, .pattern = Join(SplitWords(words.Next(), "/"), "/")};
    if (!order.number.empty()) {
        fault.number = words.Int();
    }
    fault.times = ReadTimes(words);
    if (!order.text.empty()) {
        fault.text = words.Rest();
    }
    Require(words.empty(), Malformed, "too many words");
    // Parsing without exceptions gives a discarded value for bad JSON, which is no object, so
    // broken text and an array are refused alike.
    Require(fault.kind != Patch || Json::parse(fault.text, nullptr, false).is_object(), Malformed, "not a JSON object");
    Require(fault.kind != Header || fault.text.find(' ') != std::string::npos, Malformed, "no header value");
    return fault;
}

} // namespace

std::string Faults::Help() {
    std::string help;
    for (const Switch& order : kSwitches) {
        help += fmt::format("{} PATH{} [xN|always]{}: {}\n", order.name, order.number, order.text, order.help);
    }
    return help + "resume: let stalled requests go on\n"
                  "down, up: break every connection; answer again\n"
                  "mend: forget all faults\n";
}

bool Faults::Obey(const std::string& command, Words& words) {
    const std::lock_guard lock(_mutex);
    if (const auto* order = std::ranges::find(kSwitches, command, &Switch::name); order != std::end(kSwitches)) {
        _pending.push_back(ReadFault(*order, words));
    } else if (command == "down" || command == "up") {
        // Going down also breaks the connections that stalls are holding.
        _down = command == "down";
        _resumed.notify_all();
    } else if (command == "resume" || command == "mend") {
        // A stall whose request is still on its way must not outlast the order to resume.
        std::erase_if(_pending, [&](const Fault& fault) { return command == "mend" || fault.kind == Stall; });
        _down = _down && command != "mend";
        // A stall taken at count 2 sees 3 and goes on, even when this order comes before its wait
        // has begun.
        ++_resumeCount;
        _resumed.notify_all();
    } else {
        return false;
    }
    return true;
}

std::optional<Fault> Faults::Take(const std::string& name) {
    const std::lock_guard lock(_mutex);
    // Being down uses up no queued fault.
    if (_down) {
        return Fault{.kind = Drop};
    }
    const auto found = std::ranges::find_if(_pending, [&](const Fault& fault) {
        return MatchPath(fault.pattern, name) || (fault.kind == Corrupt && MatchPath("assets/" + fault.pattern, name));
    });
    if (found == _pending.end()) {
        return std::nullopt;
    }
    Fault fault = *found;
    // With "x3" the third match erases the entry; -1 is never counted down. The copy above is what
    // outlives the erasure.
    if (found->times > 0 && --found->times == 0) {
        _pending.erase(found);
    }
    if (fault.kind == Stall) {
        fault.number = _resumeCount;
    }
    return fault;
}

bool Faults::WaitForResume(const Fault& stall) {
    std::unique_lock lock(_mutex);
    // Waiting releases the mutex, so Obey can run meanwhile. A timeout leaves the condition false;
    // going down ends the wait early, and the last test turns that into false.
    return _resumed.wait_for(lock, std::chrono::minutes(1), [&] { return _down || _resumeCount != stall.number; }) &&
           !_down;
}

} // namespace drevan::sandbox
