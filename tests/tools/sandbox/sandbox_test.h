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
    explicit SandboxTest(const std::filesystem::path& content = {}) : server(_data.path(), 1, content) {}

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

    std::string Form(const Json& fields = Json::object()) const;
    static Json Read(const SandboxProcess::Answer& answer);

private:
    TemporaryDirectory _data;

protected:
    SandboxProcess server;
    /// What goes with every call: the user id and access key of the last login. Swap it to act as somebody else.
    Json identity = Json::object();
    std::string language = "en";
};

} // namespace drevan::sandbox
