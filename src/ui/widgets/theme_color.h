#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace drevan {

/// A colour of the theme, written as a layout writes it: a name (`pelm`), perhaps with a percentage of opacity
/// (`pelm/50`). Throws for a name that the theme lacks.
Color ThemeColor(std::string_view name);

/// The name of a colour of the theme, for code that keeps it as a constant; it is read from the theme where it is
/// used, so that code and layouts show the same colour.
struct ThemeColorName {
    std::string_view name;

    operator Color() const { return ThemeColor(name); }
};

} // namespace drevan
