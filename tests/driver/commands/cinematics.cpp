// Commands about the map cinematics.

#include "driver/client.h"
#include "driver/command.h"
#include "engine/core/clock.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

void ExpectSpeed(Client&, const Line& line) {
    const float expected = std::stof(line.words[0].text);
    if (Clock::scale() != expected) {
        throw Failure(fmt::format("the game runs at {} times its speed", Clock::scale()));
    }
}

const Command expectSpeed("expect-speed FACTOR", "checks how many times its own speed the game runs at", ExpectSpeed);

} // namespace
} // namespace drevan::drive
