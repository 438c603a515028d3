#pragma once

#include "ui/pages/transit_mode.h"

#include <optional>
#include <string>
#include <vector>

/// The jumps into the home scene that links and banners ask for.
namespace drevan::TransitUtility {

struct Jump {
    TransitMode page;
    std::optional<int> argument;
};

/// The word at `startIndex` is a page, by name in any case or by number, and the next one, if any, a number.
std::optional<Jump> Parse(const std::vector<std::string>& parse, size_t startIndex);

/// Jumps to the page the words name. False when the words cannot be read or there is no home scene; a page that
/// cannot be jumped to does nothing, but counts as read.
bool TransitTo(const std::vector<std::string>& parse, size_t startIndex);

} // namespace drevan::TransitUtility
