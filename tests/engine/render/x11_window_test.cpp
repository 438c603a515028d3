#include "engine/device/desktop.h"
#include "engine/device/event_pump.h"
#include "engine/device/input.h"
#include "engine/render/drawing_test.h"
#include "engine/render/prepared_textures.h"
#include "engine/render/texture.h"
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

/// The X server of the test's own, for a test that must end at once.
pid_t ownServer = 0;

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
        ownServer = _server;
    }
    ~OwnDisplay() {
        if (_server) {
            ::kill(_server, SIGTERM);
            ::waitpid(_server, nullptr, 0);
            unsetenv("DISPLAY");
            ownServer = 0;
        }
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

private:
    pid_t _server = 0;
};

/// A real window on an X display, which another client acts on.
class OnX : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs an X display, or Xvfb to make one";
        }
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            GTEST_SKIP()
                << "a window lost before in this process keeps SDL's video: run each test alone, as ctest does";
        }
        window.emplace(WindowOptions{.width = 120, .height = 200});
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info));
        ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
        xWindow = info.info.x11.window;
        xDisplay = info.info.x11.display;
    }

    /// What another program does to the window, over a connection of its own.
    void FromOutside(const std::function<void(Display*)>& act) const {
        Display* other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
        act(other);
        XSync(other, False);
        XCloseDisplay(other);
    }

    /// Runs frames as the game does, until it is asked to end or two seconds have passed. A still screen draws
    /// nothing new, and so nothing that could fail on a lost window.
    void PlayUntilQuit(bool draw = true) {
        for (int frame = 0; frame < 200 && !Desktop::quitRequested(); ++frame) {
            PumpEvents();
            engine.Step();
            if (draw) {
                window->Present();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    OwnDisplay display;
    Engine engine;
    std::optional<Window> window;
    ::Window xWindow = 0;
    Display* xDisplay = nullptr;
};

/// Ends the test process, and its X server, when the code that it runs waits for ever: a teardown that hangs fails
/// soon, and not at the test's time-out.
void WithinSeconds(unsigned seconds, const std::function<void()>& act) {
    std::signal(SIGALRM, [](int) {
        constexpr std::string_view kMessage = "the window's teardown hangs\n";
        (void)::write(STDERR_FILENO, kMessage.data(), kMessage.size());
        if (ownServer) {
            ::kill(ownServer, SIGTERM);
        }
        _exit(1);
    });
    alarm(seconds);
    act();
    alarm(0);
}

/// The window taken away by another client. Xlib's own handling of that ends the process at once with exit code 1,
/// which fails the test as well.
using WindowLoss = OnX;
using WindowFocus = OnX;

TEST_F(WindowLoss, ADestroyedWindowEndsTheGameAsItsOwnCloseDoes) {
    PlayUntilQuit();
    EXPECT_FALSE(Desktop::quitRequested());
    FromOutside([this](Display* other) { XDestroyWindow(other, xWindow); });
    PlayUntilQuit();
    EXPECT_TRUE(window->lost());
    EXPECT_TRUE(Desktop::quitRequested());
    EXPECT_FALSE(Desktop::quitFailing());
    // The teardown must pass quietly, and soon.
    WithinSeconds(5, [this] { window.reset(); });
}

TEST_F(WindowLoss, AWindowDestroyedInsideAnotherProgramsFrameEndsTheGameAndItsTeardown) {
    // As a window manager does: the frame is another client's, and the game's window goes with it unannounced, so
    // that SDL still takes it for shown.
    FromOutside([this](Display* other) {
        const ::Window frame = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 300, 300, 0, 0, 0);
        XMapWindow(other, frame);
        XReparentWindow(other, xWindow, frame, 0, 0);
        XSync(other, False);
        XDestroyWindow(other, frame);
    });
    PlayUntilQuit(false);
    EXPECT_TRUE(window->lost());
    EXPECT_TRUE(Desktop::quitRequested());
    WithinSeconds(5, [this] { window.reset(); });
}

TEST_F(WindowLoss, AConnectionClosedByTheServerEndsTheGameToo) {
    FromOutside([this](Display* other) { XKillClient(other, xWindow); });
    PlayUntilQuit();
    EXPECT_TRUE(window->lost());
    EXPECT_TRUE(Desktop::quitRequested());
    window.reset();
}

/// A new screen's first frame: pictures waiting to be sent, and one drawn that the GPU has not had yet.
class NewScreen {
public:
    NewScreen() {
        for (int i = 0; i < 6; ++i) {
            _waiting.push_back(std::make_shared<Texture>(Noise(256, 256)));
            PreparedTextures::Shared().Prepare(_waiting.back());
        }
        _sketch = SceneObject::Create("sketch")->AddComponent<Sketch>();
        _sketch->paint = [this](Painter& painter) {
            static constexpr uint32_t kIndices[] = {0, 1, 2};
            const BatchVertex corners[] = {{{0, 0, 0}}, {{0, 100, 0}, {0, 1}}, {{100, 0, 0}, {1, 0}}};
            painter.Draw({.vertices = corners, .indices = kIndices, .texture = &_drawn});
        };
    }

    int waiting() const {
        int count = 0;
        PreparedTextures::Shared().ForEachWaiting([&](const Texture&) { ++count; });
        return count;
    }

private:
    std::vector<std::shared_ptr<Texture>> _waiting;
    Texture _drawn{Noise(256, 256)};
    Ref<Sketch> _sketch;
};

/// The window lost just before such a frame: it sends and draws nothing, though no events were polled between.
void ExpectAFrameToStopAtTheLoss(Window& window, const NewScreen& screen) {
    window.Present();
    EXPECT_TRUE(window.lost());
    EXPECT_EQ(screen.waiting(), 6) << "pictures sent after the loss";
    EXPECT_EQ(window.stats().uploads, 0);
    EXPECT_EQ(window.stats().draws, 0);
}

TEST_F(WindowLoss, AFrameLearnsOfTheWindowsDestructionAsItGoes) {
    PlayUntilQuit(false);
    const NewScreen screen;
    FromOutside([this](Display* other) { XDestroyWindow(other, xWindow); });
    // The server's notice of the destruction on its way to the game.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ExpectAFrameToStopAtTheLoss(*window, screen);
    WithinSeconds(5, [this] { window.reset(); });
}

TEST_F(WindowLoss, AFrameLearnsOfTheClosedConnectionAsItGoes) {
    PlayUntilQuit(false);
    const NewScreen screen;
    FromOutside([this](Display* other) { XKillClient(other, xWindow); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ExpectAFrameToStopAtTheLoss(*window, screen);
    WithinSeconds(5, [this] { window.reset(); });
}

TEST_F(WindowLoss, ASwapAfterTheDestructionIsTheLossNotTheEnd) {
    // Destroyed between the last look and the frame's swap: the driver's swap fails with an error of its own.
    FromOutside([this](Display* other) { XDestroyWindow(other, xWindow); });
    WithinSeconds(5, [this] {
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
        XSync(xDisplay, False);
    });
    EXPECT_TRUE(window->lost());
    WithinSeconds(5, [this] { window.reset(); });
}

TEST_F(WindowFocus, TheClickThatGivesTheWindowFocusCounts) {
    PlayUntilQuit();
    FromOutside([this](Display* other) {
        XSetInputFocus(other, None, RevertToNone, CurrentTime);
        XSync(other, False);
        // A window manager hands the focus on a click and then lets the click through, a moment later.
        XSetInputFocus(other, xWindow, RevertToParent, CurrentTime);
        XEvent click{};
        click.xbutton = {.type = ButtonPress,
                         .display = other,
                         .window = xWindow,
                         .root = DefaultRootWindow(other),
                         .x = 60,
                         .y = 100,
                         .button = Button1,
                         .same_screen = True};
        XSendEvent(other, xWindow, False, ButtonPressMask, &click);
    });
    for (int frame = 0; frame < 50 && Input::fingers().empty(); ++frame) {
        PumpEvents();
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(Input::fingers().size(), 1);
    EXPECT_TRUE(Input::focused());
}

} // namespace
} // namespace drevan
