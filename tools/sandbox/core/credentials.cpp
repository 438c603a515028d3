/*
 * Issues and checks what a player logs in and acts with. The `Credentials` record holds digests of
 * the install id and the access key, which are only ever compared, but tokens as they are, because
 * `CurrentToken` hands an unused one out again.
 */
#include "sandbox/core/credentials.h"

#include "sandbox/core/chance.h"

namespace drevan::sandbox {
namespace {

struct Credentials {
    std::string uuidDigest;
    std::string accessKeyDigest;
    std::map<std::string, std::string> tokens;
};
STORED(Credentials, uuidDigest, accessKeyDigest, tokens);

} // namespace

std::string IssueUuid(Account& account) {
    std::string uuid = NewSecret();
    account.world().SetKey("uuid", uuid, account);
    account.State<Credentials>().uuidDigest = Digest(uuid);
    // A new install id also ends the access key issued under the earlier one.
    ExpireAccessKey(account);
    return uuid;
}

Account& AccountOfUuid(World& world, std::string_view uuid) {
    Account* account = world.FindByKey("uuid", uuid);
    Require(account != nullptr, AccountNotFound);
    // The record knows only the latest id, so an earlier one that still finds the account fails
    // here. This comes before the ban, so a replaced id is told of the move even on a stopped
    // account.
    Require(account->State<Credentials>().uuidDigest == Digest(uuid), AccountMoved);
    Require(!account->banned, AccountStopped);
    return *account;
}

std::string IssueAccessKey(Account& account) {
    std::string key = NewSecret();
    account.State<Credentials>().accessKeyDigest = Digest(key);
    return key;
}

void ExpireAccessKey(Account& account) {
    account.State<Credentials>().accessKeyDigest.clear();
}

bool IsAccessKey(Account& account, std::string_view key) {
    // A digest is never empty, so no key matches once `ExpireAccessKey` has cleared the stored
    // one.
    return account.State<Credentials>().accessKeyDigest == Digest(key);
}

std::string IssueToken(Account& account, const std::string& kind) {
    return account.State<Credentials>().tokens[kind] = NewSecret();
}

std::string CurrentToken(Account& account, const std::string& kind) {
    const auto& tokens = account.State<Credentials>().tokens;
    return tokens.contains(kind) ? tokens.at(kind) : IssueToken(account, kind);
}

void UseToken(Account& account, const std::string& kind, std::string_view token, int codeIfBad) {
    auto& tokens = account.State<Credentials>().tokens;
    // A wrong token is refused before the erase, so the right one stays usable.
    Require(tokens.contains(kind) && tokens.at(kind) == token, codeIfBad, "not the current token of " + kind);
    tokens.erase(kind);
}

} // namespace drevan::sandbox
