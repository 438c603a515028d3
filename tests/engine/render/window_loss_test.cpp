#include "engine/device/desktop.h"
#include "engine/device/event_pump.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace drevan {
namespace {

/// A virtual X server of the test's own, when no display is named and Xvfb is installed.
class OwnDisplay {
public:
    OwnDisplay() {
        if (std::getenv("DISPLAY")) {
            return;
        }
        int ends[2];
        if (::pipe(ends) != 0) {
            return;
        }
        // Xvfb takes the first free display and writes its number to that descriptor.
        const std::string writeEnd = std::to_string(ends[1]);
        const char* arguments[] = {"Xvfb",      "-displayfd", writeEnd.c_str(), "-screen", "0", "640x480x24",
                                   "-nolisten", "tcp",        nullptr};
        if (posix_spawnp(&_server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            _server = 0;
        }
        ::close(ends[1]);
        std::string number;
        for (char c = 0; _server && ::read(ends[0], &c, 1) == 1 && c != '\n';) {
            number += c;
        }
        ::close(ends[0]);
        if (!number.empty()) {
            setenv("DISPLAY", (":" + number).c_str(), 1);
        }
    }
    ~OwnDisplay() {
        if (_server) {
            ::kill(_server, SIGTERM);
            ::waitpid(_server, nullptr, 0);
        }
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

private:
    pid_t _server = 0;
};

/// A real window on an X display, taken away by another client. Xlib's own handling of that ends the process at
/// once with exit code 1, which fails the test as well.
class WindowLoss : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs an X display, or Xvfb to make one";
        }
        window.emplace(WindowOptions{.width = 120, .height = 200});
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info));
        ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
        xWindow = info.info.x11.window;
    }

    /// What another program does to the window, over a connection of its own.
    void FromOutside(const std::function<void(Display*)>& act) const {
        Display* other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
        act(other);
        XSync(other, False);
        XCloseDisplay(other);
    }

    /// Runs frames as the game does, until it is asked to end or two seconds have passed.
    void PlayUntilQuit() {
        for (int frame = 0; frame < 200 && !Desktop::quitRequested(); ++frame) {
            PumpEvents();
            engine.Step();
            window->Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    OwnDisplay display;
    Engine engine;
    std::optional<Window> window;
    ::Window xWindow = 0;
};

TEST_F(WindowLoss, ADestroyedWindowEndsTheGameAsItsOwnCloseDoes) {
    PlayUntilQuit();
    EXPECT_FALSE(Desktop::quitRequested());
    FromOutside([this](Display* other) { XDestroyWindow(other, xWindow); });
    PlayUntilQuit();
    EXPECT_TRUE(window->lost());
    EXPECT_TRUE(Desktop::quitRequested());
    EXPECT_FALSE(Desktop::quitFailing());
    // The teardown destroys the window again and closes the display: both must pass quietly.
    window.reset();
}

TEST_F(WindowLoss, AConnectionClosedByTheServerEndsTheGameToo) {
    FromOutside([this](Display* other) { XKillClient(other, xWindow); });
    PlayUntilQuit();
    EXPECT_TRUE(window->lost());
    EXPECT_TRUE(Desktop::quitRequested());
    window.reset();
}

} // namespace
} // namespace drevan
