#include "sandbox/core/chance.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"

namespace drevan::sandbox {
namespace {

constexpr int kCodeLength = 16;
constexpr int kIdMismatch = 500, kSameAccount = 501, kNotLinked = 502;
constexpr std::string_view kSocialKey = "social";

enum LinkStatus { Unlinked = 1, LinkedToCaller, LinkedToAnother };

/// Digests of the one code and the one social account that can move this account.
struct TransferState {
    std::string code;
    std::string social;
};
STORED(TransferState, code, social);

bool IsNamedBy(const Account& account, const Call& call) {
    return std::to_string(account.id) == call.String("userId");
}

Account* NamedAccount(Call& call) {
    return call.FindAccount(call.Long("userId"));
}

Json IssueCode(Call& call) {
    Account& account = AccountOfUuid(call, call.String("uuid"));
    Require(IsNamedBy(account, call), kIdMismatch);
    const std::string code = NewSecret(kCodeLength);
    account.State<TransferState>().code = Digest(code);
    return {{"code", code}};
}

Json UseCode(Call& call) {
    Account* account = NamedAccount(call);
    Require(account && std::exchange(account->State<TransferState>().code, {}) == Digest(call.String("code")), Failure,
            "not that account's code");
    return {{"userId", account->id}, {"uuid", IssueUuid(*account)}, {"playerInfoJson", "{}"}};
}

Account* LinkedAccount(Call& call) {
    const std::string& key = call.String("facebookKey");
    Account* account = call.FindByKey(kSocialKey, key);
    return account && account->State<TransferState>().social == Digest(key) ? account : nullptr;
}

Json GetStatus(Call& call) {
    const Account* linked = LinkedAccount(call);
    return {{"status", !linked ? Unlinked : IsNamedBy(*linked, call) ? LinkedToCaller : LinkedToAnother}};
}

void Link(Account& account, const std::string& key) {
    account.world().RemoveKey(kSocialKey, key);
    account.world().SetKey(kSocialKey, key, account);
    account.State<TransferState>().social = Digest(key);
}

/// Only the signed-in player links, and only their own account: a link lets whoever holds the social account take
/// this one over.
Json SaveLink(Call& call) {
    Link(call.account(), call.String("facebookKey"));
    return {};
}

Json DeleteLink(Call& call) {
    Account* linked = LinkedAccount(call);
    Require(linked && IsNamedBy(*linked, call), kNotLinked);
    linked->State<TransferState>().social.clear();
    return {};
}

Json UseLink(Call& call) {
    Account* linked = LinkedAccount(call);
    Require(linked != nullptr, kNotLinked);
    Require(!IsNamedBy(*linked, call), kSameAccount);
    return {{"userId", std::to_string(linked->id)}, {"uuid", IssueUuid(*linked)}, {"playerInfoJson", "{}"}};
}

const Route routes[] = {
    {"inherit/getcode", IssueCode, Access::Open},
    {"inherit/doInherit", UseCode, Access::Open},
    {"inherit/facebook/getstatus", GetStatus, Access::Open},
    {"inherit/facebook/save", SaveLink},
    {"inherit/facebook/delete", DeleteLink, Access::Open},
    {"inherit/facebook/doinherit", UseLink, Access::Open},
};

} // namespace
} // namespace drevan::sandbox
