/*
 * Keeps a pointer to the run's options for the whole program to read, and parses the window size.
 */
#include "data/run/launch_options.h"

#include "engine/core/strings.h"

namespace drevan {
namespace {

const LaunchOptions* running = nullptr;

} // namespace

const LaunchOptions& LaunchOptions::Current() {
    static const LaunchOptions none;
    return running ? *running : none;
}

void LaunchOptions::SetCurrent(const LaunchOptions* options) {
    // Stores the pointer without copying, so the options must live until this is called again.
    running = options;
}

bool LaunchOptions::SetSize(std::string_view text) {
    const auto usable = [](std::optional<int> side) { return side && *side >= 120 && *side <= 8192; };
    const std::vector<std::string> sides = Split(text, 'x');
    const std::optional<int> across = ParseInt(sides.front());
    const std::optional<int> down = ParseInt(sides.back());
    // Both sides are checked before either is assigned: "1280x720" passes, while "1280x100" fails
    // on the 120 minimum.
    if (sides.size() != 2 || !usable(across) || !usable(down)) {
        return false;
    }
    width = *across;
    height = *down;
    return true;
}

} // namespace drevan
