/*
 * Gives access to the running application's options, and reads a window size from text.
 */
#include "shell/launch_options.h"

#include "engine/core/strings.h"
#include "shell/application.h"

namespace drevan {

const LaunchOptions& LaunchOptions::Current() {
    // Stands in with default values while there is no application, so the returned reference is
    // valid either way.
    static const LaunchOptions none;
    return Application::current() ? Application::current()->options() : none;
}

// Both sides are checked before either is stored, so a refused text leaves the old size.
// "1280x720" gives 1280 and 720; "100x720" fails on the lower bound of 120, and "1280x720x2"
// because it splits into three parts.
bool LaunchOptions::SetSize(std::string_view text) {
    const auto usable = [](std::optional<int> side) { return side && *side >= 120 && *side <= 8192; };
    const std::vector<std::string> sides = Split(text, 'x');
    const std::optional<int> across = ParseInt(sides.front());
    const std::optional<int> down = ParseInt(sides.back());
    if (sides.size() != 2 || !usable(across) || !usable(down)) {
        return false;
    }
    width = *across;
    height = *down;
    return true;
}

} // namespace drevan
