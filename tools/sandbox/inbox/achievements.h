#pragma once

#include <cstdint>

#include "sandbox/core/account.h"

namespace drevan::sandbox {

/// What the server has counted for an achievement, and whether its reward has been received (status 2).
void SetAchievement(Account& account, int id, std::int64_t progress, int status);

} // namespace drevan::sandbox
