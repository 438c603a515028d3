// Commands that wait and look.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/target.h"
#include "driver/view.h"
#include "engine/device/desktop.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

/// A screen that never comes to rest (a spinner, a pulsing prompt) is photographed after this many frames.
constexpr int kSettleFrames = 60;
constexpr int kRestFrames = 4;

void Expect(Client& client, const Line& line) {
    const Target target(line);
    const int count = line.IntOption("count", 0);
    const auto holds = [&] { return count > 0 ? std::ssize(target.Find()) == count : !target.Find().empty(); };
    if (!client.WaitUntil(Client::Patience(line), holds)) {
        throw Failure(count > 0 ? fmt::format("{} is there {} times", target.ToString(), target.Find().size())
                                : target.ToString() + " did not appear");
    }
}

void ExpectNot(Client& client, const Line& line) {
    const Target target(line);
    if (!client.WaitUntil(Client::Patience(line), [&] { return target.Find().empty(); })) {
        throw Failure(target.ToString() + " is still there");
    }
    if (client.WaitUntil(ReadFrames(line.Option("for", "0")), [&] { return !target.Find().empty(); })) {
        throw Failure(target.ToString() + " appeared");
    }
}

void ExpectBlocked(Client& client, const Line& line) {
    const Target target(line);
    std::string obstacle;
    target.Locate(client, Client::Patience(line));
    if (!client.WaitUntil(Client::Patience(line), [&] { return !target.Find().empty() && !target.Aim(obstacle); })) {
        throw Failure(target.ToString() + " is not both visible and out of reach");
    }
}

void ExpectScene(Client& client, const Line& line) {
    if (!client.WaitUntil(Client::Patience(line), [&] { return Scenes::IsLoaded(line.words[0].text); })) {
        throw Failure(fmt::format("the scene is still {}", Scenes::active().name()));
    }
}

void ExpectQuit(Client& client, const Line& line) {
    if (!client.WaitUntil(Client::Patience(line), [&] { return Desktop::quitRequested(); })) {
        throw Failure("the game did not quit");
    }
}

/// The wait is the same with and without `--shots`, so that asking for pictures never changes a run.
void Shot(Client& client, const Line& line) {
    std::vector<Sight> before;
    int resting = 0;
    client.WaitUntil(line.Has("now") ? 0 : kSettleFrames, [&] {
        std::vector<Sight> now = Look();
        resting = now == before ? resting + 1 : 0;
        before = std::move(now);
        return resting >= kRestFrames;
    });
    client.Shoot(line.words[0].text);
}

void Report(Client& client, const Line& line) {
    fmt::print(stderr, "{}", DescribeView());
    client.SavePicture(line.words[0].text);
    fmt::print(stderr, "picture: {}\n", line.words[0].text);
}

const Command expect("expect TARGET [in=PATH] [count=N] [within=TIME]", "waits until it is visible", Expect);

const Command expectNot("expect-not TARGET [in=PATH] [for=TIME] [within=TIME]",
                        "waits until it is gone; with `for` it must then stay away that long", ExpectNot);

const Command expectBlocked("expect-blocked TARGET [in=PATH] [nth=N] [within=TIME]",
                            "waits until it is visible but disabled or covered", ExpectBlocked);

const Command expectScene("expect-scene NAME [within=TIME]", "waits until the scene is loaded", ExpectScene);

const Command expectQuit("expect-quit [within=TIME]", "waits until the game asks to end", ExpectQuit);

const Command allowError("allow-error TEXT", "lets logged errors that contain the text pass",
                         [](Client& client, const Line& line) { client.AllowError(line.words[0].text); });

const Command wait("wait TIME", "lets frames (30) or seconds (1.5s) go by",
                   [](Client& client, const Line& line) { client.Step(ReadFrames(line.words[0].text)); });

const Command shot("shot NAME [now]", "lets the screen come to rest, and saves NAME.png when run with --shots", Shot);

const Command tree("tree", "prints what is visible and what answers a tap",
                   [](Client&, const Line&) { fmt::print("{}", DescribeView()); });

const Command report("report FILE", "prints the tree and saves a picture at once, as after a failure", Report);

} // namespace
} // namespace drevan::drive
