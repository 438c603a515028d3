#include "api/codec/obfuscator.h"
#include "engine/core/build_info.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "fuzz/runner/fuzz_target.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/host.h"
#include "sandbox/core/json.h"
#include "sandbox/server/endpoints.h"

#include <fmt/format.h>

#include <cstdlib>

namespace drevan::sandbox {
namespace {

/// A sandbox with the built content and one ranked player, signed in, whose requests the inputs make.
struct Player {
    Player() {
        World world(host, "en");
        Account& account = PrepareAccount(world, "ranked");
        userId = std::to_string(account.id);
        accessKey = IssueAccessKey(account);
        world.Commit();
    }

    /// The form as the client sends it: each value under the cipher, and the hash of them all.
    std::string SignedForm(std::string_view plainForm) const {
        Fields fields = {{"userId", userId}, {"accessKey", accessKey}};
        for (const std::string& pair : SplitWords(plainForm, "&")) {
            const size_t sign = std::min(pair.find('='), pair.size());
            fields.insert_or_assign(UrlDecode(pair.substr(0, sign)),
                                    UrlDecode(pair.substr(std::min(sign + 1, pair.size()))));
        }
        std::string hashed, form;
        for (const auto& [key, value] : fields) {
            hashed += key + "=" + value;
            form += UrlEncode(key) + "=" + UrlEncode(Obfuscator::Encrypt(value)) + "&";
        }
        return form + "postHash=" + UrlEncode(Obfuscator::Encrypt(fmt::format("{:08X}", Crc32(hashed))));
    }

    TemporaryDirectory data;
    Host host{data.path() / "sandbox.sqlite", BuildInfo::PackedContentDirectory()};
    std::string userId, accessKey;
};

/// Whatever came in, the sandbox answers: an unknown path with 404, anything else with a sealed JSON answer.
void Answer(Host& host, const Incoming& request) {
    const Outgoing outgoing = CallEndpoint(host, request);
    if (outgoing.status == 404) {
        return;
    }
    if (outgoing.status != 200 || !Json::accept(Obfuscator::Decrypt(outgoing.body))) {
        std::abort();
    }
}

} // namespace
} // namespace drevan::sandbox

/// A request to an endpoint, led by a line with its path ("quest/clear"), then a form of plain values
/// ("questId=1011&difficulty=1"). It is sent as it stands, and signed by the player as the client would sign it.
FUZZ_TARGET(input) {
    using namespace drevan::sandbox;
    static Player& player = *new Player(); // never destroyed, as the sandbox's own statics may go first
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) {
        return;
    }
    Incoming request{
        .isPost = true, .path = std::string(input.substr(0, lineEnd)), .body = std::string(input.substr(lineEnd + 1))};
    request.headers = {{"language", "en"}, {"x-app-version", "9.9.9"}};
    Answer(player.host, request);
    request.body = player.SignedForm(input.substr(lineEnd + 1));
    Answer(player.host, request);
}
