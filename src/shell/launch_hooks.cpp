/*
 * Collects the hooks that features construct as constants, then calls them in order of
 * registration with the launch options.
 */
#include "shell/launch_hooks.h"

#include <vector>

namespace drevan {
namespace {

// A function-local static exists from its first use, so hooks in other source files can register
// during static initialisation, whose order across files is not fixed.
std::vector<const LaunchHook*>& Hooks() {
    static std::vector<const LaunchHook*> hooks;
    return hooks;
}

} // namespace

LaunchHook::LaunchHook(Run run) : _run(run) {
    Hooks().push_back(this);
}

void LaunchHook::RunAll(const LaunchOptions& options) {
    for (const LaunchHook* hook : Hooks()) {
        hook->_run(options);
    }
}

} // namespace drevan
