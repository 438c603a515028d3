#pragma once

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "sandbox/core/json.h"
#include "support/sandbox_process.h"

namespace drevan::sandbox {

/// Talks to a sandbox of its own in the wire format, by literal key and with nothing of the client.
class SandboxTest : public testing::Test {
protected:
    /// An empty `content` is the build's own.
    explicit SandboxTest(const std::filesystem::path& content = {}, std::vector<std::string> switches = {})
        : server(_data.path(), 1, content, std::move(switches)) {}

    /// Prepares an account of that kind and logs in to it.
    SandboxProcess::Account SignIn(const std::string& kind = "ranked");
    /// The result code.
    int LogIn(const std::string& uuid);

    /// Posts the fields beside those of `identity`, and returns the answer. A list or an object goes as JSON text.
    Json Post(const std::string& path, const Json& fields = Json::object());
    /// `Post` for a call that must succeed.
    Json Ok(const std::string& path, const Json& fields = Json::object());
    /// `Post` for the result code alone.
    int Code(const std::string& path, const Json& fields = Json::object());

    std::string Form(const Json& fields = Json::object()) const { return FormOf(identity, fields); }
    /// The form of a call made as `who`: the user id, uuid and access key of a login, or nobody.
    static std::string FormOf(const Json& who, const Json& fields);
    static Json Read(const SandboxProcess::Answer& answer);

private:
    TemporaryDirectory _data;

protected:
    SandboxProcess server;
    /// What goes with every call: the user id and access key of the last login. Swap it to act as somebody else.
    Json identity = Json::object();
    std::string language = "en";
};

/// A raw connection to the sandbox at `url`, which gives up reading after 10 s; -1 when it cannot be made.
int Connect(const std::string& url);

/// The amount of that item in a list of a player's items; 0 when it is not there.
int ItemAmount(const Json& items, int itemId);

/// The fields of a single order's preview, or a rescue's, of those units in the ward, adding nothing to the figures.
Json OrderForm(int ward, const Json& units);
/// The ward's entry among the orders of an answer's invasion, which lists every ward.
const Json& WardOrder(const Json& answer, int ward);

/// A ranked player, signed in, and what they hold as the player data told it at the last `Refresh`.
class HoldingsTest : public SandboxTest {
protected:
    void SetUp() override;
    void Refresh();

    int Held(int itemId) const { return ItemAmount(items, itemId); }
    /// The unit of that serial, or null when the player does not own it.
    const Json* UnitOf(std::int64_t no) const;
    bool InDeck(std::int64_t no) const;
    /// Up to `count` units that no deck holds, in the order of the player data.
    std::vector<std::int64_t> Spares(std::size_t count) const;

    Json units, items;
    /// The serials of the first deck.
    Json deck;
    int coin = 0;
};

} // namespace drevan::sandbox
