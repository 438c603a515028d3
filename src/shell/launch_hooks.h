#pragma once

namespace drevan {

struct LaunchOptions;

/// What a feature does once the first scene is loaded. A feature declares one as a constant in its own source file.
class LaunchHook {
public:
    using Run = void (*)(const LaunchOptions& options);

    explicit LaunchHook(Run run);
    LaunchHook(const LaunchHook&) = delete;
    LaunchHook& operator=(const LaunchHook&) = delete;

    static void RunAll(const LaunchOptions& options);

private:
    Run _run;
};

} // namespace drevan
