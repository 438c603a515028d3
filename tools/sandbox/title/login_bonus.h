#pragma once

#include <optional>

#include "sandbox/core/account.h"

namespace drevan::sandbox {

/// Rewrites the player's login record: the last counted day that many days back, and the counts where given.
void SetLoginRecord(Account& account, int goBackDays, std::optional<int> totalDays, std::optional<int> daysThisMonth);

} // namespace drevan::sandbox
