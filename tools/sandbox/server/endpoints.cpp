/*
 * Takes a request from its encrypted form to an encrypted answer: the route is found, the fields
 * are decrypted and checked, the state of the service and then the caller's credentials are looked
 * at, and only then does the handler run. A refusal or a standard exception on the way becomes an
 * answer of the same shape with its own result code. A route declared as reading runs first in a
 * shared turn, and once more alone if it tries to write.
 */
#include "sandbox/server/endpoints.h"

#include <fmt/format.h>

#include "api/codec/obfuscator.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/storage/settings.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/core/service.h"

namespace drevan::sandbox {
namespace {

// Far more than any call of the client sends.
constexpr std::size_t kLongestField = 1 << 20;

// Undoes the layers in the order URL, Base64, cipher, padding; the key serves only to name the
// field in a refusal.
std::string DecryptValue(const std::string& key, std::string_view encoded) {
    const std::string cipher = UrlDecode(encoded);
    const auto bytes = Base64Decode(cipher);
    // The decoded bytes serve this check alone, since `Decrypt` takes the Base64 text. 32 bytes
    // pass, 30 are refused.
    Require(bytes && bytes->size() % 16 == 0, Malformed, key + " is not encrypted");
    std::string value = Obfuscator::Decrypt(cipher);
    // Drops the zero bytes at the end. For a value of nothing but zeros the search gives `npos`,
    // which plus one wraps to 0, so the whole value is erased.
    value.erase(value.find_last_not_of('\0') + 1);
    Require(value.size() <= kLongestField, Malformed, key + " is too long");
    Require(IsValidUtf8(value), Malformed, key + " is not text");
    return value;
}

Fields ReadForm(std::string_view body) {
    Fields fields;
    for (const std::string& pair : SplitWords(body, "&")) {
        // Only the first sign divides the pair; later ones, such as Base64 padding, stay in the
        // value.
        const auto sign = pair.find('=');
        Require(sign != std::string::npos, Malformed, "the body is not a form");
        const std::string key = UrlDecode(pair.substr(0, sign));
        // `emplace` does not replace a field that is there already, so a repeated name is refused
        // instead of one value silently winning.
        Require(fields.emplace(key, DecryptValue(key, pair.substr(sign + 1))).second, Malformed, key + " comes twice");
    }

    // Taken out before the loop, because the hash does not cover itself. If the field is missing
    // the handle is empty, which the check below tests before it reads the value.
    const auto hash = fields.extract("postHash");
    std::string hashed;
    for (const auto& [key, value] : fields) {
        // No separator stands between pairs: a=1 and b=2 give "a=1b=2".
        hashed += key + "=" + value;
    }
    Require(hash && hash.mapped() == fmt::format("{:08X}", Crc32(hashed)), Malformed, "postHash does not match");
    return fields;
}

std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(version, '.')) {
        numbers.push_back(ParseInt(piece).value_or(0));
    }
    numbers.resize(4);
    return numbers;
}

// Bytes that are not UTF-8 are replaced, since `dump` would otherwise throw while a refusal is
// being made.
std::string Info(const char* key, const std::string& text) {
    return Json{{key, text}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void CheckService(Call& call, const Incoming& request) {
    const auto& service = call.Shared<ServiceState>();
    // Maintenance comes before the version, so an old client is told of it first.
    if (service.maintenance) {
        throw Refusal(UnderMaintenance, "", Info("message", *service.maintenance));
    }
    if (VersionNumbers(request.Header("x-app-version")) < VersionNumbers(service.minimumVersion)) {
        throw Refusal(VersionTooOld, "", Info("store", call.PageUrl("info/store")));
    }
}

// Access of any other kind passes here with no credential and nobody signed in.
void CheckAccess(Call& call, const Incoming& request, Access access) {
    if (access == Access::Application) {
        Require(call.String("appKey") == Settings::Get("api.appKey"), Failure, "the application key is wrong");
    } else if (access == Access::Player) {
        // The field wins over the header, which is read only when the field is absent.
        const auto id = call.Has("userId") ? call.Long("userId") : ParseInt64(request.Header("userid")).value_or(0);
        Account* account = call.FindAccount(id);
        // An unknown player and a wrong key get the same code, and a ban is told only to a caller
        // whose key was right.
        Require(account && IsAccessKey(*account, call.String("accessKey")), AccessKeyExpired);
        Require(!account->banned, AccountStopped);
        call.SignIn(*account);
    }
}

/// A negative counter leaves the client's badge as it is.
Json Notice(Call& call) {
    const int none = call.isSignedIn() ? 0 : -1;
    Json notice = {{"isActive", call.isSignedIn() ? 1 : 0},
                   {"achieveRewardCount", none},
                   {"clearedAchieveIdList", Json::array()},
                   {"presentBoxCount", none},
                   {"hasReceiveFriend", none},
                   {"canGetPvPReward", none}};
    return call.isSignedIn() ? NoticeShare::AddAll(call.account(), std::move(notice)) : notice;
}

Outgoing Seal(World& world, Json answer, int code, const std::string& info, const Json& patch,
              const WrittenParts& parts = {}) {
    answer["res"] = std::to_string(code);
    answer["info"] = info;
    answer["serverUtcTime"] = world.now();
    // Merged last, so a patch can replace even "res" or "serverUtcTime", and a null in it removes
    // a member. The headers and `result` below do not follow it.
    answer.merge_patch(patch);
    const auto& service = world.Shared<ServiceState>();
    // The members are initialised in their written order: the body is made from the answer before
    // the last one moves it away.
    return {.body = Obfuscator::EncryptInPlace(parts.Write(answer)),
            .headers = {{"assetVersion", std::to_string(service.assetVersion)},
                        {"masterVersion", std::to_string(service.masterVersion)}},
            .result = std::to_string(code),
            .writtenFrom = std::make_shared<const Json>(std::move(answer))};
}

Outgoing Refuse(Host& host, const Refusal& refusal, const Json& patch) {
    // Opens a world of its own, since the call that failed may never have been built or is already
    // gone.
    World world(host, "", Turn::Shared);
    Outgoing outgoing = Seal(world, Json::object(), refusal.code, refusal.info, patch);
    outgoing.reason = refusal.what();
    return outgoing;
}

/// One run of a call, in its own transaction.
Outgoing Run(Host& host, const Route& route, const Incoming& request, const Json& patch, Turn turn) {
    try {
        Require(!request.bodyTooLong, Malformed, "the body is too long");
        Call call(host, request.Header("language"), ReadForm(request.body), *MatchPath(route.path, request.path), turn);
        CheckService(call, request);
        CheckAccess(call, request, route.access);
        Json answer = route.handler(call);
        // Added after the handler, so that the counters take in what it has just changed.
        answer["updateNotice"] = Notice(call);
        // Sealed before the commit: if the answer cannot be written, the exception skips `Commit`.
        Outgoing outgoing = Seal(call, std::move(answer), 0, "", patch, call.writtenParts());
        call.Commit();
        return outgoing;
    } catch (const Refusal& refusal) {
        return Refuse(host, refusal, patch);
    } catch (const Json::exception& error) {
        // A member of a field's JSON that is missing or of another type.
        return Refuse(host, Refusal(Malformed, error.what()), patch);
    } catch (const WriteWhileReading&) {
        // Passed on to `CallEndpoint`, which runs the call again, before the general handler below
        // can answer it as an internal error.
        throw;
    } catch (const DiskFull& error) {
        return Refuse(host,
                      Refusal(ServerDiskFull, fmt::format("the disk is full, so nothing was kept: {}", error.what())),
                      patch);
    } catch (const std::exception& error) {
        return Refuse(host, Refusal(InternalError, error.what()), patch);
    }
}

} // namespace

Outgoing CallEndpoint(Host& host, const Incoming& request, const Json& patch) {
    const Route* route = FindByPath<Route>(request.path);
    if (!route) {
        // With no route there is nothing to seal, so this answer has a status and a reason but no
        // encrypted body.
        return {.status = 404, .reason = "there is no such endpoint"};
    }
    if (route->effect == Effect::Reads) {
        try {
            return Run(host, *route, request, patch, Turn::Shared);
        } catch (const WriteWhileReading&) {
            // This call writes after all: nothing of the first run was kept, and it runs again alone.
        }
    }
    return Run(host, *route, request, patch, Turn::Alone);
}

Outgoing RefuseEndpoint(Host& host, int code, const std::string& message) {
    // Uses the same members as `CheckService`: "store" for an old version, "message" for other
    // codes, and no info at all for an empty message.
    const std::string info = message.empty() ? "" : Info(code == VersionTooOld ? "store" : "message", message);
    return Refuse(host, Refusal(code, "", info), Json::object());
}

} // namespace drevan::sandbox
