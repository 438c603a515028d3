// A second finger, beside the one that `press` puts down.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/target.h"
#include "engine/device/input.h"

namespace drevan::drive {
namespace {

// Differs from finger 0, which `Press` in the gestures puts down, so that both can be down at
// once.
constexpr int kSecondFinger = 1;

// Kept from one command to the next, so that `second-release` lifts the finger at the point where
// `second-press` put it down.
Vec2 secondPosition{0};

const Command secondDown("second-press TARGET [within=TIME]", "puts a second finger down, anywhere visible",
                         [](Client& client, const Line& line) {
                             secondPosition = Target(line).Locate(client, Client::Patience(line));
                             client.Send(InputEvent::FingerDown(kSecondFinger, secondPosition));
                         });

const Command secondUp("second-release", "lifts the second finger", [](Client& client, const Line&) {
    client.Send(InputEvent::FingerUp(kSecondFinger, secondPosition));
});

} // namespace
} // namespace drevan::drive
