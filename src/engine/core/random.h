#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"

/// The one random source of the game. Main thread only.
namespace drevan::Random {

void Seed(uint64_t seed);

/// In [min, max); `min` when the range is empty.
int Range(int min, int max);
/// In [min, max].
float Range(float min, float max);
/// In [0, 1].
float Value();
Vec3 InsideUnitSphere();

/// A stream apart from the one above, for what only decorates and may draw at any time: the draws of one never move
/// the other. `Seed` seeds it too, and a `Script` stands in for it as well.
namespace Decor {
int Range(int min, int max);
float Range(float min, float max);
} // namespace Decor

/// A stream for the masks and keys that only hide numbers in memory, drawn whenever data loads or a masked number is
/// made. Nothing reads a mask but the number it hides, so neither `Seed` nor a `Script` reaches this stream, and its
/// draws never move the two above: a longer table of units leaves a battle's draws as they were.
namespace Mask {
int Range(int min, int max);
} // namespace Mask

/// For tests: while one lives, every draw but a mask's takes its place in its range (0..1) from `draw`.
class Script {
public:
    explicit Script(Callback<float()> draw);
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script();
};

} // namespace drevan::Random
