/*
 * Plays journey lines on the game inside the client's process. Serve reads one line at a time from
 * the channel and Run hands it to its command, then looks for logged errors and raw text keys; an
 * exception on the way becomes the failed answer. Step moves the game frame by frame. Record
 * gathers logged errors under a lock, and CheckErrors throws them later from the line being run.
 */
#include "driver/client.h"

#include "battle/presentation/effects/tap_effect_manager.h"
#include "driver/channel.h"
#include "driver/command.h"
#include "driver/view.h"
#include "engine/archives/missing_assets.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/desktop.h"
#include "engine/device/screen.h"
#include "engine/render/window.h"
#include "engine/ui/text.h"

#include <fmt/format.h>
#include <regex>

namespace drevan::drive {
namespace {

void CheckNoRawKeys() {
    // The whole text has to have this form: two capitals or more, then at least one part led by an
    // underscore. `HO_CONFLICT` matches, `A_1` does not.
    static const std::regex key("[A-Z]{2,}(_[A-Za-z0-9]+)+");
    for (const Sight& sight : Look()) {
        const auto* text = dynamic_cast<const Text*>(sight.graphic);
        if (text && (text->showsRawKey() || (Contains(sight.text, "_") && std::regex_match(sight.text, key)))) {
            throw Failure(fmt::format("the raw text key {} shows in {}", sight.text, sight.object->path()));
        }
    }
}

} // namespace

Client::Client(const LaunchOptions& options, int seed, std::string shots) : _shots(std::move(shots)) {
    // The sink and the listener are set before the application is made, so errors logged while it
    // starts are gathered too.
    Log::SetSink([this](Log::Level level, std::string_view message) { Record(level, message); });
    ListenForMissingAssets([](std::string_view name) { Log::Error("a journey may not miss an asset: {}", name); });
    _application.emplace(options, Engine::Timing::Stepped);
    // No wider than a window would make it, or the first picture would change the layout.
    Screen::SetSize(std::min(options.width, options.height * 3 / 4), options.height);
    Random::Seed(uint64_t(seed));
}

Client::~Client() {
    // The application goes while the sink is still set, so Record gets what it logs on its way
    // down. The sink holds `this` and has to be taken off before the object ends.
    _application.reset();
    Log::SetSink(nullptr);
}

void Client::Serve() {
    const Channel channel(Channel::kClientDescriptor);
    while (const std::optional<std::string> text = channel.Receive()) {
        std::string answer;
        try {
            Run(Line::Parse(*text));
            answer = Channel::kDone + std::exchange(_answer, {});
        } catch (const std::exception& failure) {
            answer = Channel::kFailed + std::string(failure.what());
        }
        std::fflush(nullptr);
        channel.Send(answer);
    }
    // Shutting down here rather than in the destructor lets errors logged on the way out still be
    // thrown.
    _application.reset();
    CheckErrors();
}

void Client::Run(const Line& line) {
    Command::For(line).inClient(*this, line);
    // Errors gathered by now stay in the list for the next line's check.
    if (line.command == "report") {
        return;
    }
    CheckErrors();
    // The monkey's question runs no frame: the screen is the one the line before it was checked on.
    if (line.command != "suggest") {
        CheckNoRawKeys();
    }
}

void Client::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // After a quit request the call returns without a failure, having run fewer frames than
        // asked.
        if (Desktop::quitRequested()) {
            return;
        }
        if (_application->engine().paused()) {
            throw Failure("the game is paused: `resume` it");
        }
        _application->engine().Step();
        ++_frames;
        CheckErrors();
    }
}

void Client::Send(InputEvent event) {
    Input::Push(std::move(event));
    Step();
}

void Client::Strike(Key key) {
    Send(InputEvent::KeyDown(key));
    Send(InputEvent::KeyUp(key));
}

bool Client::WaitUntil(int frames, FunctionRef<bool()> condition) {
    // With `frames` at 2 the condition is tested up to three times, after 0, 1 and 2 steps. The
    // count also rises when Step runs nothing after a quit request, so the loop ends.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= frames) {
            return false;
        }
        Step();
    }
    return true;
}

int Client::Patience(const Line& line) {
    return line.options.contains("within") ? ReadFrames(line.Option("within")) : kPatience;
}

void Client::AllowError(std::string text) {
    const std::scoped_lock lock(_logLock);
    _allowedErrors.push_back(std::move(text));
}

void Client::Shoot(const std::string& name) {
    if (_shots.empty()) {
        return;
    }
    // A shot shows the game, not the driver's finger: the sparkle of the last tap is left out of it.
    const Ref<TapEffectManager> taps = TapEffectManager::Existing();
    const bool showsTaps = taps && taps->IsDispCamera();
    if (showsTaps) {
        taps->DispCamera(false);
    }
    SavePicture(std::filesystem::path(_shots) / (name + ".png"));
    if (showsTaps) {
        taps->DispCamera(true);
    }
}

void Client::SavePicture(const std::filesystem::path& file) {
    // A bare file name has an empty parent path; made absolute first, it has a real folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    window().SaveScreenshot(file);
}

Window& Client::window() {
    // The window takes its size and picture budget once, at its first use.
    if (!_window) {
        WindowOptions options{.width = Screen::width(), .height = Screen::height(), .offscreen = true};
        options.keptPictureBytes = _keptPictureBytes.value_or(options.keptPictureBytes);
        _window = std::make_unique<Window>(options);
    }
    return *_window;
}

void Client::Record(Log::Level level, std::string_view message) {
    const std::scoped_lock lock(_logLock);
    const auto allows = [&](const std::string& text) { return Contains(message, text); };
    if (level >= Log::Level::Error && std::ranges::none_of(_allowedErrors, allows)) {
        _errors.emplace_back(message);
    } else {
        Log::WriteToConsole(level, message);
    }
}

void Client::CheckErrors() {
    const std::scoped_lock lock(_logLock);
    if (!_errors.empty()) {
        // The exchange empties the list, so each error fails one line and not the next ones too.
        throw Failure("the game reported: " + Join(std::exchange(_errors, {}), "\n"));
    }
}

} // namespace drevan::drive
