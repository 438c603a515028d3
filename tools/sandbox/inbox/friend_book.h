#pragma once

#include "sandbox/core/account.h"

namespace drevan::sandbox {

/// A player's friends and the requests between players. A request stands in both books: `sent` of the one who asks,
/// `received` of the one asked.
struct FriendBook {
    std::set<std::int64_t> friends;
    std::set<std::int64_t> sent;
    std::set<std::int64_t> received;
};
STORED(FriendBook, friends, sent, received);

/// Another player as `viewer` sees them in a list of friends or of helpers.
Json FriendJson(const Account& viewer, const Account& other);

} // namespace drevan::sandbox
