#include "sandbox/login/signup.h"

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

/// A sign-up's answer can go astray after the account is made. Until that account first logs in, the device it was
/// made for gets it back when it signs up again, rather than leaving it behind unused.
constexpr std::string_view kUnclaimed = "unclaimed sign-up";

struct SignedUpFrom {
    /// The device key that the client sends with every call; empty for a caller that sends none.
    std::string device;
};
STORED(SignedUpFrom, device);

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

Account& NewPlayer(World& world) {
    Account& account = PrepareAccount(world, world.Shared<SignUpState>().kind);
    for (const SignUpShare* share : SignUpShare::All()) {
        share->prepare(account);
    }
    return account;
}

Json SignUp(Call& call) {
    Require(LiveTokens(call).erase(call.String("signUpToken")) == 1, Failure, "not an unused sign-up token");
    const std::string device = call.Has("consumeId") ? call.String("consumeId") : "";
    Account* unclaimed = device.empty() ? nullptr : call.FindByKey(kUnclaimed, device);
    Account& account = unclaimed ? *unclaimed : NewPlayer(call);
    account.name = AcceptName(call.String("name"));
    if (!device.empty()) {
        account.State<SignedUpFrom>().device = device;
        call.SetKey(kUnclaimed, device, account);
    }
    // A new install id: whatever the lost answer carried is of no use to anybody.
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

void ClaimSignedUpAccount(World& world, Account& account) {
    std::string& device = account.State<SignedUpFrom>().device;
    if (!device.empty()) {
        world.RemoveKey(kUnclaimed, device);
        device.clear();
    }
}

} // namespace drevan::sandbox
