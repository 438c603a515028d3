#pragma once

#include <algorithm>

#include "engine/core/utf8.h"

namespace drevan::StringUtil {

inline bool isASCIICode(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 128; });
}

/// The width in half-width units: 1 for each ASCII character, 2 for every other UTF-16 unit.
inline int GetStringMultiByte2(std::string_view text) {
    return 2 * Utf16Length(text) - int(std::ranges::count_if(text, [](unsigned char byte) { return byte < 128; }));
}

} // namespace drevan::StringUtil
