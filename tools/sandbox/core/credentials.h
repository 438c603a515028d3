#pragma once

#include <string>
#include <string_view>

#include "sandbox/core/world.h"

namespace drevan::sandbox {

/// Gives the account the install id that logs in to it. A device with an earlier one is told that the account moved.
std::string IssueUuid(Account& account);
/// The account that an install id logs in to; refuses an unknown or replaced id and a stopped account.
Account& AccountOfUuid(World& world, std::string_view uuid);

std::string IssueAccessKey(Account& account);
void ExpireAccessKey(Account& account);
bool IsAccessKey(Account& account, std::string_view key);

/// A token that is good once. It replaces the account's earlier one of that kind, such as "quest/clear".
std::string IssueToken(Account& account, const std::string& kind);
/// The unused token of that kind; a new one if there is none.
std::string CurrentToken(Account& account, const std::string& kind);
/// Uses the token up, or refuses with `codeIfBad`.
void UseToken(Account& account, const std::string& kind, std::string_view token, int codeIfBad);

} // namespace drevan::sandbox
