#pragma once

#include "sandbox/core/account.h"

namespace drevan::sandbox {

/// The raid bosses that stand in wards: "raid" of the invasion's state, and an event for each in its ward. The
/// command `raid` puts one there.
void AddRaids(const Account& account, Json& invasion);

} // namespace drevan::sandbox
