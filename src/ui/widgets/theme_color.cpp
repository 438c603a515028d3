/*
 * Passes the name to the layout reader as a color attribute, resolved against the built-in
 * library.
 */
#include "ui/widgets/theme_color.h"

#include "engine/layout/library.h"
#include "engine/layout/values.h"

namespace drevan {

Color ThemeColor(std::string_view name) {
    return layout::ReadColor({.name = "color", .value = std::string(name)}, layout::Library::BuiltIn());
}

} // namespace drevan
