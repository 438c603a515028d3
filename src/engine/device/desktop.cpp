/*
 * Provides the clipboard, link opening and quit flags, all kept in one State service. With a
 * stepped clock or without SDL video the desktop is left alone: the clipboard lives in memory and
 * links are only recorded. Otherwise OpenUrl starts a child process, which RunPhase polls in each
 * Deliver phase. Failure callbacks run from there, not inside OpenUrl. The quit flags are only
 * raised and reported here.
 */
#include "engine/device/desktop.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/net/url.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>

namespace drevan::Desktop {
namespace {

extern "C" char** environ;

/// An opener that has not said yet whether a browser took the address.
struct Opening {
    pid_t pid = 0;
    std::chrono::steady_clock::time_point started;
    Callback<void()> onFailure;
};

/// Longer than an opener takes to find nothing; a browser that it starts in its place may run for hours.
constexpr std::chrono::seconds kOpenerPatience{10};

struct State : Service {
    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    bool quitFailing = false;
    bool browserMissing = false;
    std::vector<Opening> openings;
    /// Refusals of a stepped clock, told in the next frame.
    std::vector<Callback<void()>> refused;

    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::Deliver) {
            return;
        }
        // Emptied before any callback runs, so a refusal caused by one of them waits for the next
        // Deliver phase.
        std::vector<Callback<void()>> failures = std::exchange(refused, {});
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(openings, [&](Opening& opening) {
            int status = 0;
            // With WNOHANG this gives 0 while the child runs, its pid once it has ended and been
            // reaped, and -1 on an error.
            const pid_t ended = waitpid(opening.pid, &status, WNOHANG);
            if (ended == 0) {
                // Still running so long: the browser it became has the page. It is only reaped when it ends.
                if (now - opening.started > kOpenerPatience) {
                    // Only the callback is dropped. The entry stays so that the child is still
                    // reaped, and a bad exit status after this is not reported.
                    opening.onFailure = {};
                }
                return false;
            }
            if (opening.onFailure && (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
                failures.push_back(std::move(opening.onFailure));
            }
            return true;
        });
        // Called only after `erase_if` is done, because a callback may call OpenUrl, which adds to
        // `openings`.
        for (const auto& failure : failures) {
            if (failure) {
                failure();
            }
        }
    }
};

/// Starts the system's opener with the address as its one argument, its chatter sent nowhere. 0 when it cannot start.
pid_t StartOpener(const std::string& address) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    // The list must end with a null pointer. No shell is involved, so characters such as "&" in
    // the address reach the opener as they are.
    std::vector<char*> arguments = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `posix_spawnp` returns its error number directly, and `pid` means something only when that
    // is 0.
    return error == 0 ? pid : 0;
}

bool HasDesktop() {
    return !Clock::stepped() && SDL_WasInit(SDL_INIT_VIDEO);
}

} // namespace

std::string clipboard() {
    if (!HasDesktop()) {
        return GetService<State>().clipboard;
    }
    // SDL allocates this text, so it has to be released with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(std::string text) {
    if (HasDesktop() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
    }
    // Kept even when a desktop took the text, and after a failed copy too; `clipboard` reads it
    // whenever HasDesktop is false.
    GetService<State>().clipboard = std::move(text);
}

bool OpenUrl(std::string_view url, Callback<void()> onFailure) {
    if (!IsWebUrl(url) && UrlScheme(url) != "market") {
        Log::Warning("Refused to open a link that is not a web or store address");
        return false;
    }
    State& state = GetService<State>();
    // Recorded before the outcome is known, so failed attempts are listed too. The reference holds
    // only until the list next grows, and StartOpener uses it before that.
    const std::string& address = state.openedUrls.emplace_back(url);
    if (!HasDesktop()) {
        if (state.browserMissing) {
            state.refused.push_back(std::move(onFailure));
        }
        return !state.browserMissing;
    }
    const pid_t pid = StartOpener(address);
    if (pid == 0) {
        Log::Warning("Could not start the browser");
        state.refused.push_back(std::move(onFailure));
        return false;
    }
    state.openings.push_back({pid, std::chrono::steady_clock::now(), std::move(onFailure)});
    return true;
}

void SetBrowserMissing(bool missing) {
    GetService<State>().browserMissing = missing;
}

const std::vector<std::string>& openedUrls() {
    return GetService<State>().openedUrls;
}

void Quit() {
    GetService<State>().quitRequested = true;
}

void QuitFailing() {
    GetService<State>().quitFailing = true;
    // Raises the ordinary request as well, so code that only checks `quitRequested` also stops.
    Quit();
}

bool quitRequested() {
    return GetService<State>().quitRequested;
}

bool quitFailing() {
    return GetService<State>().quitFailing;
}

} // namespace drevan::Desktop
