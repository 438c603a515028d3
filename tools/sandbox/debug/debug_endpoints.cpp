/*
 * Answers developer commands: the path picks a handler, the plain form becomes the call's fields,
 * and the account is signed in before the handler runs and the call commits. Each step reports
 * failure by throwing, and `CallDebugCommand` turns that into a result code, with the commit
 * skipped.
 */
#include "sandbox/debug/debug_endpoints.h"

#include "api/codec/obfuscator.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/debug/debug_command.h"

namespace drevan::sandbox {
namespace {

constexpr std::string_view kDone = "09900";

Fields ReadPlainForm(std::string_view body) {
    Fields fields;
    for (const std::string& pair : SplitWords(body, "&")) {
        // Split at the first sign and before decoding, so "a=b=c" gives "b=c", and an escaped "&"
        // or "=" stays part of its value.
        const auto sign = pair.find('=');
        Require(sign != std::string::npos, Malformed, "the body is not a form");
        const std::string key = UrlDecode(pair.substr(0, sign));
        // Names are compared decoded: "%61=1&a=2" has "a" twice and is refused.
        Require(fields.emplace(key, UrlDecode(pair.substr(sign + 1))).second, Malformed, key + " comes twice");
    }
    return fields;
}

/// The access key under either spelling that the commands use, decrypted; none when the form has none. A key that is
/// not enciphered at all is a wrong key like any other: the empty text, which no account has.
std::optional<std::string> AccessKey(const Call& call) {
    for (const char* name : {"accessKey", "accesskey"}) {
        if (call.Has(name)) {
            std::string key;
            try {
                key = Obfuscator::Decrypt(call.String(name));
            } catch (const std::invalid_argument&) {
                return std::string();
            }
            // Cuts the zeros that pad the last cipher block. If there is nothing but zeros, the
            // search gives `npos`, which plus 1 is 0, and the whole text goes.
            key.erase(key.find_last_not_of('\0') + 1);
            return key;
        }
    }
    return std::nullopt;
}

void SignIn(Call& call) {
    Account* account = call.FindAccount(call.Long("userId"));
    Require(account != nullptr, AccountNotFound, "no such user");
    // Whoever can reach the port can name any user id, and only that user's own key may change their account.
    const auto key = AccessKey(call);
    // The test of `key` comes first, so a missing key is never dereferenced. Missing and wrong
    // keys share a code and differ in the reason.
    Require(key && IsAccessKey(*account, *key), AccessKeyExpired, key ? "the access key is wrong" : "no access key");
    call.SignIn(*account);
}

Outgoing Answer(const std::string& res, const std::string& reason = "") {
    return {.body = Json{{"res", res}}.dump(), .contentType = "application/json", .result = res, .reason = reason};
}

const DebugCommand* Find(std::string_view path) {
    const DebugCommand* best = nullptr;
    for (const DebugCommand* command : DebugCommand::All()) {
        if (const auto tail = MatchPath(command->path, path)) {
            // An exact path wins at once, wherever it is registered; a wildcard is only
            // remembered, and the last that matches is used if no exact path turns up.
            if (!command->path.ends_with('*')) {
                return command;
            }
            best = command;
        }
    }
    return best;
}

} // namespace

bool IsDebugPath(std::string_view path) {
    // Any case counts, as in "Debug/user", and a path shorter than the prefix is simply not one.
    return ToLower(path.substr(0, 6)) == "debug/";
}

Outgoing CallDebugCommand(Host& host, const Incoming& request) {
    const DebugCommand* command = host.debugCommands ? Find(request.path) : nullptr;
    if (!command) {
        return {.status = 404, .reason = host.debugCommands ? "there is no such command" : "debug commands are off"};
    }
    try {
        Require(!request.bodyTooLong, Malformed, "the body is too long");
        // `Find` has matched this same path, so the result can be dereferenced; it hands the call
        // the matched tail.
        Call call(host, request.Header("language"), ReadPlainForm(request.body),
                  *MatchPath(command->path, request.path));
        SignIn(call);
        command->handler(call);
        call.Commit();
        // Built after the commit, so a commit that throws is not answered as done.
        return Answer(std::string(kDone));
    } catch (const Refusal& refusal) {
        return Answer(std::to_string(refusal.code), refusal.what());
    } catch (const Json::exception& error) {
        // JSON errors derive from `std::exception`, so this handler must stay ahead of the general
        // one, or bad JSON would be reported as an internal error.
        return Answer(std::to_string(Malformed), error.what());
    } catch (const std::exception& error) {
        return Answer(std::to_string(InternalError), error.what());
    }
}

} // namespace drevan::sandbox
