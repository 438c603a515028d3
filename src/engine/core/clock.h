#pragma once

#include <cstdint>

namespace drevan::Clock {

/// The length of a fixed step. The time scale changes how many arrive, never this.
inline constexpr float kFixedStep = 1.0f / 60.0f;
inline constexpr int kFrameRate = 60;

/// Counts from 1; 0 before the first frame.
int frame();
/// The scaled length of this frame; inside a fixed step, `kFixedStep`.
float delta();
float unscaledDelta();
/// Scaled seconds from start-up to this frame.
float time();
/// Unscaled seconds from start-up to this frame.
float unscaledTime();
/// Seconds since start-up, pauses included. It follows the frames when the clock is stepped.
double realTime();
/// Seconds since the Unix epoch by this machine's clock. It advances with `realTime`.
double unixTime();

float scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Whether frames are stepped by hand (tests, the driver) rather than by the wall clock.
bool stepped();
/// Lets real time pass with no frame, as while the game is in the background.
void Skip(double seconds);

} // namespace drevan::Clock
