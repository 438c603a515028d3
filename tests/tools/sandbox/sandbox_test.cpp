/*
 * Carries the sandbox tests' calls over the wire format and reads the answers back. Post builds an
 * encrypted form from the identity and the fields, sends it and decrypts the answer; Ok and Code
 * sit on top of it. LogIn fills the identity that later calls send, so it comes before any call
 * that needs a player.
 */
#include "tools/sandbox/sandbox_test.h"

#include <fmt/format.h>

#include "api/codec/obfuscator.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/storage/settings.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace drevan::sandbox {

int Connect(const std::string& url) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Only the port is taken from the URL, as the text after its last colon; the host is ignored
    // in favour of loopback.
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return -1;
    }
    const timeval wait = {.tv_sec = 10, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return connection;
}

SandboxProcess::Account SandboxTest::SignIn(const std::string& kind) {
    const auto account = server.PrepareAccount(kind);
    EXPECT_EQ(LogIn(account.uuid), 0);
    return account;
}

int SandboxTest::LogIn(const std::string& uuid) {
    const Json answer = Post("login/auth", {{"uuid", uuid}});
    // A refused login brings no access key and leaves the identity of the previous one in place.
    if (answer.contains("accessKey")) {
        identity = {{"userId", answer.at("userId")}, {"accessKey", answer.at("accessKey")}, {"uuid", uuid}};
    }
    return std::stoi(answer.at("res").get<std::string>());
}

Json SandboxTest::Post(const std::string& path, const Json& fields) {
    return Read(server.Post(path, Form(fields), {"X-App-Version: 1.0.0", "language: " + language}));
}

Json SandboxTest::Ok(const std::string& path, const Json& fields) {
    Json answer = Post(path, fields);
    // The log is fetched only when the check fails. EXPECT is used because ASSERT cannot return
    // from a function with a value, so the caller goes on with the failed answer.
    EXPECT_EQ(answer.at("res"), "0") << server.Command("log");
    return answer;
}

int SandboxTest::Code(const std::string& path, const Json& fields) {
    return std::stoi(Post(path, fields).at("res").get<std::string>());
}

std::string SandboxTest::FormOf(const Json& who, const Json& fields) {
    Json all = who;
    all["appKey"] = Settings::Get("api.appKey");
    // A field wins over the same key of the identity, and a null one takes that key out of the
    // form, as the loop skips it.
    all.update(fields);

    std::string form;
    std::string hashed;
    for (const auto& [key, value] : all.items()) {
        if (!value.is_null()) {
            // A string goes without the quotes that dump would add, so the number 1011 and the
            // string 1011 are sent alike.
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            form += key + "=" + UrlEncode(Obfuscator::Encrypt(text)) + "&";
            // The hash is taken over the plain text with nothing between the pairs: a=1 and b=2
            // give a=1b=2.
            hashed += key + "=" + text;
        }
    }
    return form + "postHash=" + UrlEncode(Obfuscator::Encrypt(fmt::format("{:08X}", Crc32(hashed))));
}

Json SandboxTest::Read(const SandboxProcess::Answer& answer) {
    if (!answer.whole || answer.status != 200) {
        throw std::runtime_error(fmt::format("the call failed in transport, with status {}", answer.status));
    }
    // Parsing from c_str stops at the first zero byte, so zero bytes after the decrypted text do
    // not reach the parser.
    return Json::parse(Obfuscator::Decrypt(answer.body).c_str());
}

int ItemAmount(const Json& items, int itemId) {
    for (const Json& item : items) {
        if (item.at("itemId") == itemId) {
            return item.at("amount");
        }
    }
    return 0;
}

Json OrderForm(int ward, const Json& units) {
    return {{"areaNumber", ward},
            {"orderUnitsNoJson", units.dump()},
            {"costCredit", 0},
            {"successRate", 0},
            {"additionalCostCreditNum", 0}};
}

// The result points into the answer, so the answer has to outlive it.
const Json& WardOrder(const Json& answer, int ward) {
    for (const Json& order : answer.at("invasionInfo").at("orders")) {
        if (order.at("areaNumber") == ward) {
            return order;
        }
    }
    throw std::runtime_error(fmt::format("no order for ward {}", ward));
}

void HoldingsTest::SetUp() {
    SandboxTest::SetUp();
    SignIn("ranked");
    Refresh();
}

// This is a snapshot: calls that change the player do not update it, and a new Refresh invalidates
// pointers from UnitOf.
void HoldingsTest::Refresh() {
    const Json data = Ok("player/getdata");
    units = data.at("units");
    items = data.at("items");
    deck = data.at("decks").at(0).at("unitsNo");
    coin = data.at("player").at("coin");
}

const Json* HoldingsTest::UnitOf(std::int64_t no) const {
    const auto unit = std::ranges::find_if(units, [no](const Json& each) { return each.at("no") == no; });
    return unit == units.end() ? nullptr : &*unit;
}

// Only the first deck is searched, as Refresh keeps no other, and Spares relies on this.
bool HoldingsTest::InDeck(std::int64_t no) const {
    return std::ranges::any_of(deck, [no](const Json& place) { return place == no; });
}

std::vector<std::int64_t> HoldingsTest::Spares(std::size_t count) const {
    std::vector<std::int64_t> spares;
    for (const Json& unit : units) {
        if (const std::int64_t no = unit.at("no"); !InDeck(no) && spares.size() < count) {
            spares.push_back(no);
        }
    }
    return spares;
}

} // namespace drevan::sandbox
