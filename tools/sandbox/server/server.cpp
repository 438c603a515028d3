/*
 * Names each request, applies the fault ordered for that name if there is one, and otherwise
 * passes the request to a debug command, an endpoint or the site, then logs how it ended. Requests
 * named "control" skip both faults and log and carry console commands instead. Such a command is
 * offered to the faults, then to the log, then to the registered commands. Answer is called from
 * many threads, so whatever it reaches in the server is shared between them.
 */
#include "sandbox/server/server.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"
#include "sandbox/debug/debug_command.h"
#include "sandbox/debug/debug_endpoints.h"
#include "sandbox/server/console_log.h"
#include "sandbox/server/endpoints.h"
#include "sandbox/server/site.h"

namespace drevan::sandbox {
namespace {

/// "NAME VALUE": the header replaces any of that name, whatever its letter case.
Outgoing WithHeader(Outgoing outgoing, std::string_view order) {
    const size_t gap = order.find(' ');
    const std::string_view name = order.substr(0, gap);
    // The old header must go first, because emplace does not overwrite: "Content-Type text/plain"
    // also removes a "content-type".
    std::erase_if(outgoing.headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
    outgoing.headers.emplace(name, order.substr(gap + 1));
    return outgoing;
}

Outgoing Dropped() {
    return {.cut = true, .result = "dropped"};
}

std::string Help() {
    std::string help = Faults::Help() + RequestLog::Help();
    for (const Command* command : Command::All()) {
        help += fmt::format("{}: {}\n", command->usage, command->help);
    }
    return help;
}

// Names are compared in lower case, so "Clock" and "clock" clash. `nameOf` may be a pointer to a
// member or a function, since std::invoke takes both.
template <class T, class Name>
void RequireDistinct(Name nameOf) {
    std::set<std::string> names;
    for (const T* entry : T::All()) {
        if (const std::string name = ToLower(std::invoke(nameOf, entry)); !names.insert(name).second) {
            throw std::logic_error(name + " is declared twice");
        }
    }
}

// The usage line is the only place that holds a command's name: "clock [+N|-N|UNIX]" gives
// "clock".
std::string NameOf(const Command* command) {
    return Words(command->usage).Peek();
}

} // namespace

Server::Server(Host& host, bool verbose) : _host(host), _verbose(verbose) {
    RequireDistinct<Route>(&Route::path);
    RequireDistinct<Page>(&Page::path);
    RequireDistinct<AccountKind>(&AccountKind::name);
    RequireDistinct<Command>(NameOf);
}

Outgoing Server::Answer(const Incoming& request) {
    const std::string name = RequestName(request);
    if (name == "control") {
        // A sandbox that a player meets has no console: the path is unknown there, as on a real server.
        return _host.control ? Control(request) : Outgoing{.status = 404, .reason = "the console is off"};
    }
    Outgoing outgoing;
    try {
        // Taking the fault and acting both happen inside the try, so an exception from either
        // becomes a 500 that is still logged below.
        const auto fault = _faults.Take(name);
        outgoing = fault ? Misbehave(request, *fault) : Act(request);
    } catch (const std::exception& error) {
        outgoing = {.status = 500, .reason = error.what()};
    }
    Log(name, outgoing);
    return outgoing;
}

Outgoing Server::Act(const Incoming& request) {
    // Debug paths must be tested before the endpoints, which would otherwise get every POST.
    if (request.isPost && IsDebugPath(request.path)) {
        return CallDebugCommand(_host, request);
    }
    return request.isPost ? CallEndpoint(_host, request) : ServeSite(_host, request);
}

Outgoing Server::Misbehave(const Incoming& request, const Fault& fault) {
    using enum Fault::Kind;
    switch (fault.kind) {
    case Fail:
        // Only a POST expects an endpoint's reply, so for a GET the number serves as the HTTP
        // status.
        return request.isPost ? RefuseEndpoint(_host, fault.number, fault.text) : Outgoing{.status = fault.number};
    case Http: return {.status = fault.number};
    case Drop: return Dropped();
    case Garbage: return {.body = "<html>Somebody else's page.</html>", .result = "garbage"};
    case Reply: return {.body = fault.text, .result = "replied"};
    case Stall:
        // Logged before the wait, so that a console can see the request being held. Answer logs
        // the final outcome as well, so a stalled request leaves two entries, and "count PATH"
        // without an outcome counts both.
        Log(RequestName(request), {.result = "stalled"});
        return _faults.WaitForResume(fault) ? Act(request) : Dropped();
    case Patch: return CallEndpoint(_host, request, Json::parse(fault.text));
    case Header: return WithHeader(Act(request), fault.text);
    case Lose:
    case Cut:
    case Corrupt: break;
    }

    // Unlike Drop, these three act on the request first, so its effects stand although the reply
    // is spoilt. Lose cuts the reply and empties it, Cut keeps the body, and Corrupt sends a whole
    // reply with one wrong byte.
    Outgoing outgoing = Act(request);
    outgoing.cut = fault.kind != Corrupt;
    if (fault.kind == Lose) {
        outgoing.body.clear();
    } else if (fault.kind == Corrupt && !outgoing.body.empty()) {
        // A 10-byte body has its byte at index 5 changed; XOR with a value other than zero cannot
        // leave it as it was.
        outgoing.body[outgoing.body.size() / 2] ^= 0x55;
    }
    return outgoing;
}

void Server::Log(const std::string& name, const Outgoing& outgoing) {
    // A reply without a result of its own, such as a plain file, is logged by its HTTP status.
    const std::string outcome = outgoing.result.empty() ? std::to_string(outgoing.status) : outgoing.result;
    // These are mistakes in the sandbox, the content or the client, or a full disk, not the player's conduct.
    const bool mistake = outgoing.status != 200 || outcome == std::to_string(InternalError) ||
                         outcome == std::to_string(Malformed) || outcome == std::to_string(ServerDiskFull);
    // A request names its path and writes its reason as it likes, so neither goes into a line whole.
    const std::string quotedName = ConsoleLog::Quote(name), reason = ConsoleLog::Quote(outgoing.reason);
    // Unless verbose, a mistake without a reason stays off the console, as when a fault orders a
    // bare status. It still enters the log.
    if (_verbose || (mistake && !reason.empty())) {
        ConsoleLog::Get().Write(fmt::format("sandbox: {}={} {}", quotedName, outcome, reason));
    }
    _log.Add({quotedName, outcome, reason});
}

Outgoing Server::Control(const Incoming& request) {
    // A browser names the page that makes it post, and no web page may command the sandbox.
    if (!request.isPost || request.headers.contains("origin")) {
        return {.status = 403};
    }
    if (request.bodyTooLong) {
        return {.status = 400, .body = "the command is too long"};
    }
    // Refusals and other exceptions become the body of a 400, so whoever typed the command reads
    // the message.
    try {
        return {.body = Obey(Words(request.body))};
    } catch (const std::exception& error) {
        return {.status = 400, .body = error.what()};
    }
}

std::string Server::Obey(Words words) {
    const std::string name = words.Next();
    if (name == "help") {
        return Help();
    }
    // The built-in words are tried first, so a registered command of the same name would not be
    // reached.
    if (_faults.Obey(name, words)) {
        return "";
    }
    if (auto reply = _log.Obey(name, words)) {
        return *reply;
    }
    for (const Command* command : Command::All()) {
        if (NameOf(command) == name) {
            // Commit comes last on purpose: a handler that throws, or words left over, skips it.
            // "revision master now" raises the number in this World, but is refused for "now"
            // before the commit.
            World world(_host, "");
            std::string reply = command->handler(world, words);
            Require(words.empty(), Malformed, fmt::format("too many words for: {}", command->usage));
            world.Commit();
            return reply;
        }
    }
    throw Refusal(Malformed, fmt::format("there is no command \"{}\"; try \"help\"", name));
}

} // namespace drevan::sandbox
