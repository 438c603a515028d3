#pragma once

#include <optional>
#include <string>

#include "api/errors/api_error_level.h"
#include "api/response_code.h"

namespace drevan {

/// How a result code is told to the player, wherever they are.
struct FixedError {
    /// Empty with the level `IGNORE`.
    std::string textKey;
    ApiErrorLevel level;
};

/// None for a code whose dialog depends on the state of the game, or that has no text of its own.
std::optional<FixedError> FindFixedError(ResponseCode code);

} // namespace drevan
