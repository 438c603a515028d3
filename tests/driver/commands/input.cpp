// Commands that do what a player does.

#include "engine/device/input.h"

#include "driver/client.h"
#include "driver/command.h"
#include "driver/gestures.h"
#include "driver/target.h"
#include "driver/view.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

/// A drag rests this long before it lets go, so that a list stays where it was put.
constexpr int kRestFrames = 12;
// Counted in checks of the wait, so that the game has time to answer one tap before the next.
constexpr int kFramesBetweenTaps = 12;

// Gives the screen point at which tap, hold, drag, press and fill put the finger down. Both ways
// wait as long as the line's patience allows.
Vec2 Reach(Client& client, const Line& line) {
    const Target target(line);
    return line.Has("anyway") ? target.Locate(client, Client::Patience(line))
                              : target.Reach(client, Client::Patience(line));
}

/// Where `to=` or `by=` leads from a screen point.
Vec2 Destination(Client& client, const Line& line, Vec2 from) {
    // `to` wins when both are given. Its target is built from that option alone, so the line's
    // `in` and `nth` apply to the thing dragged and not to the destination.
    if (line.options.contains("to")) {
        return Target(line.options.at("to")).Locate(client, Client::Patience(line));
    }
    if (const std::optional<Vec2> offset = ParsePoint(line.Option("by"))) {
        // The offset is in the interface's units, not in pixels, so the point is converted,
        // shifted and converted back.
        return UnitsToScreen(ScreenToUnits(from) + *offset);
    }
    throw Failure("say where: to=TARGET or by=DX,DY");
}

void TapCommand(Client& client, const Line& line) {
    const Vec2 point = Reach(client, line);
    // The point is found once, so repeated taps all land there even if the target moves or goes
    // away. With `times=0` nothing is tapped.
    for (int times = line.IntOption("times", 1); times > 0; --times) {
        Tap(client, point);
    }
}

void TapUntil(Client& client, const Line& line) {
    const Target target(line);
    const Target goal(line.words[1]);
    int idle = 0;
    std::string obstacle;
    const bool reached = client.WaitUntil(Client::Patience(line), [&] {
        const bool there = !goal.Find().empty();
        // The goal is tested first, so a goal already visible costs no tap, and the count grows
        // only while it is absent. Checks 1 to 11 tap nothing and the 12th taps if the target can
        // be aimed at; if not, the count keeps growing and the first check that can aim taps.
        if (const auto point = !there && ++idle >= kFramesBetweenTaps ? target.Aim(obstacle) : std::nullopt) {
            Tap(client, *point);
            idle = 0;
        }
        return there;
    });
    if (!reached) {
        throw Failure(goal.ToString() + " did not appear");
    }
}

void TapThrough(Client& client, const Line& line) {
    const std::string& scene = line.words[0].text;
    const std::vector<Target> targets(line.words.begin() + 1, line.words.end());
    int frames = 0;
    const bool reached = client.WaitUntil(Client::Patience(line), [&] {
        // Here the count is never reset: rounds of taps come at checks 12, 24, 36 and so on, and a
        // target that is not ready at one round waits for the next.
        if (++frames % kFramesBetweenTaps == 0) {
            std::string obstacle;
            for (const Target& target : targets) {
                // The scene is looked for before each target, because a tap earlier in the same
                // round may have loaded it; the remaining targets are then left alone.
                if (const auto point = Scenes::Find(scene) ? std::nullopt : target.Aim(obstacle)) {
                    Tap(client, *point);
                }
            }
        }
        return bool(Scenes::Find(scene));
    });
    if (!reached) {
        throw Failure("the scene " + scene + " did not come");
    }
}

void Hold(Client& client, const Line& line) {
    Press(client, Reach(client, line));
    client.Step(ReadFrames(line.Option("for", "1s")));
    Release(client);
}

// Starts from where the pointer is now, so `by` counts from there and the finger should already be
// down.
void Move(Client& client, const Line& line) {
    Slide(client, Destination(client, line, Input::pointerPosition()), ReadFrames(line.Option("over", "15")));
}

void Drag(Client& client, const Line& line) {
    Press(client, Reach(client, line));
    // The press has put the pointer on the target, so `by` counts from the point that was pressed.
    Move(client, line);
    client.Step(line.Has("fling") ? 0 : kRestFrames);
    Release(client);
}

void Type(Client& client, const Line& line) {
    client.Send(InputEvent::Text(line.words[0].text));
    if (line.Has("enter")) {
        client.Strike(Key::Enter);
    }
}

void Fill(Client& client, const Line& line) {
    Tap(client, Reach(client, line));
    // The tap alone does not show that a field took the focus; a text entry area does. Without
    // this wait the keys below could go to something else.
    if (!client.WaitUntil(10, [] { return Input::textEntryArea().has_value(); })) {
        throw Failure("it takes no text");
    }
    // Selecting everything before Backspace empties the field whatever its length or caret
    // position, so the new text replaces the old instead of joining it.
    client.Strike(Key::SelectAll);
    client.Strike(Key::Backspace);
    client.Send(InputEvent::Text(line.words[1].text));
    client.Strike(Key::Enter);
}

// Pauses before the clock skips, so the time passes while the game is in the background and no
// frames are run for it. The game stays paused until `resume`.
void Pause(Client& client, const Line& line) {
    client.application().engine().SetPaused(true);
    // Turns frames into seconds, as a double so that parts of a second survive.
    Clock::Skip(double(ReadFrames(line.Option("for", "0"))) / Clock::kFrameRate);
}

void Resume(Client& client, const Line&) {
    client.application().engine().SetPaused(false);
    // Runs a frame at once, so that the next line finds a game that has already run since its
    // return.
    client.Step();
}

const Command tap("tap TARGET [anyway] [middle] [in=PATH] [nth=N] [times=N] [within=TIME]",
                  "waits until it is visible, still and would be hit, and taps; `anyway` needs it only visible, "
                  "`middle` a hit on its middle",
                  TapCommand);

const Command tapUntil("tap-until TARGET GOAL [in=PATH] [within=TIME]",
                       "taps it whenever it can be tapped, until the goal is visible", TapUntil);

const Command tapThrough("tap-through SCENE TARGET [within=TIME] ...",
                         "taps whichever of them can be tapped, until that scene is loaded", TapThrough);

const Command hold("hold TARGET [anyway] [for=TIME] [in=PATH] [nth=N] [within=TIME]", "a long press", Hold);

const Command drag("drag TARGET [fling] [to=TARGET] [by=DX,DY] [over=TIME] [in=PATH] [nth=N] [within=TIME]",
                   "drags and lets go at rest, or with `fling` on the move", Drag);

const Command press("press TARGET [anyway] [in=PATH] [nth=N] [within=TIME]", "puts the finger down",
                    [](Client& client, const Line& line) { Press(client, Reach(client, line)); });

const Command move("move [to=TARGET] [by=DX,DY] [over=TIME]", "moves the finger that is down", Move);

const Command release("release", "lifts the finger", [](Client& client, const Line&) { Release(client); });

const Command type("type TEXT [enter]", "types into whatever has the caret", Type);

const Command fill("fill TARGET TEXT [in=PATH] [nth=N] [within=TIME]", "replaces the text of an input field", Fill);

// The back key reaches the game as Escape.
const Command back("back", "presses the back key", [](Client& client, const Line&) { client.Strike(Key::Escape); });

const Command pause("pause [for=TIME]", "sends the game to the background, where that much time passes", Pause);

const Command resume("resume", "brings it back", Resume);

} // namespace
} // namespace drevan::drive
