#pragma once

#include "data/run/launch_options.h"
#include "engine/scene/engine.h"

#include <optional>

namespace drevan {

/// One run of the client, from opening its folders to ending the engine. The program and the journey driver differ
/// only in who steps it.
class Application {
public:
    /// Throws, with one line for the player, when the content is missing or the data folder cannot be used.
    Application(LaunchOptions options, Engine::Timing timing);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Null when none exists.
    static Application* current();
    /// Throws when the packed content is not beside the program; the window and the sound device can wait for it.
    static void RequireContent();

    /// Loads the first scene.
    void Launch();

    const LaunchOptions& options() const { return _options; }
    Engine& engine() { return *_engine; }

private:
    LaunchOptions _options;
    std::optional<Engine> _engine;
};

} // namespace drevan
