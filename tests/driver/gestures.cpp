/*
 * Turns presses, slides, releases and taps into events of finger 0. The position comes from the
 * game's own input state, so a slide fails unless a finger is down. A tap steps the client between
 * press and release, keeping them apart.
 */
#include "driver/gestures.h"

#include "driver/client.h"
#include "engine/device/input.h"

namespace drevan::drive {
namespace {

Vec2 HeldPosition() {
    if (!Input::primaryHeld()) {
        throw Failure("no finger is down");
    }
    return Input::pointerPosition();
}

} // namespace

void Press(Client& client, Vec2 point) {
    client.Send(InputEvent::FingerDown(0, point));
}

void Slide(Client& client, Vec2 to, int frames) {
    const Vec2 from = HeldPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        client.Send(InputEvent::FingerMove(0, Mix(from, to, float(frame) / float(frames))));
    }
}

void Release(Client& client) {
    client.Send(InputEvent::FingerUp(0, Input::pointerPosition()));
}

void Tap(Client& client, Vec2 point) {
    Press(client, point);
    client.Step();
    Release(client);
}

} // namespace drevan::drive
