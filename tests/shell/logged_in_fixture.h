#pragma once

#include <gtest/gtest.h>

#include "api/gateway.h"
#include "engine/core/files.h"
#include "engine/scene/engine.h"
#include "support/sandbox_process.h"

namespace drevan {

/// The hub as the title leaves it, against a sandbox of its own: call `LogIn` for the master data, the texts and a
/// player. Dialogs are the real ones.
class LoggedInFixture : public testing::Test {
protected:
    LoggedInFixture();

    /// Logs in to a prepared account, loads the master data and applies the player data.
    void LogIn(const std::string& kind = "ranked");
    /// The first step of that alone.
    void Authenticate(const std::string& kind = "ranked");
    /// Fetches and applies the player data again, as after a `server.Command`.
    void Refresh();

    /// Steps until the condition holds, and throws if it never does.
    void StepUntil(const Callback<bool()>& condition);
    /// Runs it on the hub, to its end.
    void Run(Routine routine);

    /// Makes a call that must succeed, and waits for its answer.
    template <class Request, class Response>
    std::shared_ptr<Response> Await(const QvApi::Endpoint<Request, Response>& call, const Request& request = {}) {
        const auto answer = std::make_shared<std::optional<std::shared_ptr<Response>>>();
        call(request, [answer](ResponseCode code, std::shared_ptr<Response> response) {
            EXPECT_EQ(int(code), 0);
            *answer = response;
        });
        StepUntil([answer] { return answer->has_value(); });
        return **answer;
    }

    TemporaryDirectory folder;
    SandboxProcess server{folder.path()};
    Engine engine;
};

} // namespace drevan
