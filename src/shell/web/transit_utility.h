#pragma once

#include "engine/core/registered_link.h"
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

/// Where a jump goes. The pages it reaches are those of home and of the modes, so home registers it with a constant
/// `Maker` in its own source file (home/home_page_jumps.cpp); without one a jump that is read does nothing.
class JumpLink {
public:
    using Maker = RegisteredLink<JumpLink>::Maker;
    /// Null when home registered none.
    static JumpLink* Get() { return RegisteredLink<JumpLink>::Get(); }

    virtual ~JumpLink() = default;

    /// Called only while there is a home scene. A page that cannot be jumped to does nothing.
    virtual void JumpTo(const Jump& jump) = 0;
};

/// Jumps to the page the words name. False when the words cannot be read or there is no home scene; a page that
/// cannot be jumped to does nothing, but counts as read.
bool TransitTo(const std::vector<std::string>& parse, size_t startIndex);

} // namespace drevan::TransitUtility
