/*
 * Turns the words of a link into a page and an optional number, and hands them to the registered
 * JumpLink. Parse only reads; TransitTo also asks for a home scene before it looks up the link.
 */
#include "shell/web/transit_utility.h"

#include "engine/core/strings.h"
#include "ui/pages/page_navigator.h"

namespace drevan::TransitUtility {
namespace {

std::optional<TransitMode> ParsePage(std::string_view word) {
    if (const std::optional<int> number = ParseInt(word)) {
        return TransitMode(*number);
    }
    for (const TransitMode page : EnumValues<TransitMode>()) {
        if (EqualsIgnoreCase(EnumName(page), word)) {
            return page;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Jump> Parse(const std::vector<std::string>& parse, size_t startIndex) {
    const auto page = startIndex < parse.size() ? ParsePage(parse[startIndex]) : std::nullopt;
    // With startIndex 1, "TransitTo,PAGE,12" gives the argument 12 and "TransitTo,PAGE" gives
    // none, while "TransitTo,PAGE,x" is refused as a whole.
    const bool hasArgument = startIndex + 1 < parse.size();
    const auto argument = hasArgument ? ParseInt(parse[startIndex + 1]) : std::nullopt;
    if (!page || (hasArgument && !argument)) {
        return std::nullopt;
    }
    return Jump{*page, argument};
}

bool TransitTo(const std::vector<std::string>& parse, size_t startIndex) {
    const std::optional<Jump> jump = Parse(parse, startIndex);
    if (!jump || !PageNavigator::IsExist()) {
        return false;
    }
    if (JumpLink* const link = JumpLink::Get()) {
        link->JumpTo(*jump);
    }
    return true;
}

} // namespace drevan::TransitUtility
