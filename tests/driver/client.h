#pragma once

#include "driver/line.h"
#include "engine/core/function_ref.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "shell/application.h"

#include <filesystem>
#include <mutex>

namespace drevan {
class Window;
}

namespace drevan::drive {

/// The game as journeys play it: on a stepped clock, and drawn only when a picture is asked for.
class Client {
public:
    /// How long a command waits unless it says `within=`.
    static constexpr int kPatience = 30 * 60;

    Client(const LaunchOptions& options, int seed, std::string shots);
    ~Client();

    /// Runs the lines that the driver sends, until it hangs up.
    void Serve();

    /// Runs frames. Transfers end before the next one, so a run does not depend on the machine's speed.
    /// Throws a Failure when the game logs an error.
    void Step(int frames = 1);
    /// Runs the frame in which the game sees the event.
    void Send(InputEvent event);
    /// Presses and releases a key.
    void Strike(Key key);
    /// Steps until `condition` holds, which is tested first. False if it does not within that many frames.
    bool WaitUntil(int frames, FunctionRef<bool()> condition);
    /// The line's `within=`, in frames.
    static int Patience(const Line& line);
    /// How many frames have run.
    int frames() const { return _frames; }

    /// Lets logged errors that contain this text pass from now on.
    void AllowError(std::string text);

    /// Saves NAME.png if pictures were asked for.
    void Shoot(const std::string& name);
    void SavePicture(const std::filesystem::path& file);
    /// Where pictures go, or empty when none were asked for.
    const std::string& shots() const { return _shots; }

    /// Gives the driver a text as the result of the running command.
    void Answer(std::string text) { _answer = std::move(text); }

    /// The bytes of pictures that the window's GPU keeps once some have gone undrawn, before it opens.
    void KeepPictures(size_t bytes) { _keptPictureBytes = bytes; }
    /// Opened on first use.
    Window& window();
    Application& application() { return *_application; }

private:
    void Run(const Line& line);
    void Record(Log::Level level, std::string_view message);
    void CheckErrors();

    std::string _shots;
    std::string _answer;
    int _frames = 0;
    std::mutex _logLock;
    std::vector<std::string> _errors;
    std::vector<std::string> _allowedErrors;
    std::optional<size_t> _keptPictureBytes;
    std::unique_ptr<Window> _window;
    std::optional<Application> _application;
};

} // namespace drevan::drive
