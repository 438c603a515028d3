#pragma once

#include "engine/core/math.h"

namespace drevan::drive {

class Client;

// One finger, at screen points. Each of these runs the frames in which the game sees it.

void Press(Client& client, Vec2 point);
/// Moves the finger that is down in a straight line.
void Slide(Client& client, Vec2 to, int frames);
void Release(Client& client);
void Tap(Client& client, Vec2 point);

} // namespace drevan::drive
