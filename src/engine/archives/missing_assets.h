#pragma once

#include <string_view>

#include "engine/core/callback.h"

namespace drevan {

/// Something that the game cannot do without is not in the content. It is logged as a warning, and the game goes on.
void ReportMissingAsset(std::string_view name);

/// Tells `listener` of every report from now on. The driver fails a journey on one.
void ListenForMissingAssets(Callback<void(std::string_view name)> listener);

} // namespace drevan
