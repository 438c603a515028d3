#pragma once

#include "engine/core/format.h"

namespace drevan {

/// The text of a key in the player's language. A key that the table lacks gives itself.
std::string GetLocalizedString(std::string_view key);

/// The same, with its placeholders filled when there are arguments: `Localize("HO_RANK", rank)`.
template <class... Arguments>
std::string Localize(std::string_view key, const Arguments&... arguments) {
    if constexpr (sizeof...(arguments) == 0) {
        return GetLocalizedString(key);
    } else {
        return Format(GetLocalizedString(key), arguments...);
    }
}

/// A key's text with a number in it, grouped in thousands when `format` is set.
std::string GetRankngString(int num, bool format, std::string_view key);

} // namespace drevan
