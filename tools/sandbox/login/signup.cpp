#include "sandbox/core/chance.h"
#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/login/names.h"

namespace drevan::sandbox {
namespace {

constexpr int kTokenLifetime = 3600;

struct SignUpState {
    /// When each unused token runs out.
    std::map<std::string, int> tokens;
    /// What a sign-up makes: a new player begins with the tutorial's first quest.
    std::string kind = "tutorial-1";
};
STORED(SignUpState, tokens, kind);

std::map<std::string, int>& LiveTokens(World& world) {
    auto& tokens = world.Shared<SignUpState>().tokens;
    std::erase_if(tokens, [&](const auto& token) { return token.second < world.now(); });
    return tokens;
}

Json CheckName(Call& call) {
    return {{"name", AcceptName(call.String("name"))}};
}

Json CreateToken(Call& call) {
    const std::string token = NewSecret();
    LiveTokens(call)[token] = call.now() + kTokenLifetime;
    return {{"signUpToken", token}};
}

Json SignUp(Call& call) {
    Require(LiveTokens(call).erase(call.String("signUpToken")) == 1, Failure, "not an unused sign-up token");
    Account& account = PrepareAccount(call, call.Shared<SignUpState>().kind);
    account.name = AcceptName(call.String("name"));
    return {{"userId", account.id}, {"uuid", IssueUuid(account)}};
}

Json ChangeName(Call& call) {
    call.account().name = AcceptName(call.String("name"));
    return {{"name", call.account().name}};
}

const Route routes[] = {
    {"player/namechange", ChangeName},
    {"login/signup/namecheck", CheckName, Access::Application},
    {"login/signup/createtoken", CreateToken, Access::Application},
    {"login/signup", SignUp, Access::Application},
};

const Command signUpKind("signup KIND", "the kind of account that the next sign-ups make, e.g. new",
                         [](World& world, Words& words) {
                             world.Shared<SignUpState>().kind = words.Next();
                             return std::string();
                         });

} // namespace
} // namespace drevan::sandbox
