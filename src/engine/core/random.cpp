/*
 * Draws integers through RangeOf and floats through ValueOf, each handed the generator of the
 * stream that asked. Both consult one shared script, and a scripted draw leaves the generator
 * where it was.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <random>

namespace drevan::Random {

namespace {

// The standard fixes this generator's output but not that of its distributions, so ranges are mapped by hand.
std::mt19937_64 generator(std::random_device{}());
std::mt19937_64 decor(std::random_device{}());
std::mt19937_64 mask(std::random_device{}());
Callback<float()> script;

int RangeOf(std::mt19937_64& source, int min, int max, bool scripted = true) {
    // An empty range returns before drawing, so it does not advance the stream.
    if (max <= min) {
        return min;
    }
    // Widened first, since the span of two ints can overflow an int.
    const int64_t count = int64_t(max) - min;
    // A scripted 1 would land on `max`, hence the cap: in 0..3 it gives 2.
    const int64_t offset =
        script && scripted ? std::min(ToInt64(double(script()) * double(count)), count - 1) : int64_t(source() % count);
    return int(min + offset);
}

float ValueOf(std::mt19937_64& source) {
    // The 24 bits kept fit a float exactly, and both 0 and 1 can come up.
    return script ? script() : float(source() >> 40) / float((1 << 24) - 1);
}

} // namespace

void Seed(uint64_t seed) {
    generator.seed(seed);
    // The complement gives the second stream a different sequence from the same seed.
    decor.seed(~seed);
}

int Range(int min, int max) {
    return RangeOf(generator, min, max);
}

float Range(float min, float max) {
    return Mix(min, max, Value());
}

float Value() {
    return ValueOf(generator);
}

int Decor::Range(int min, int max) {
    return RangeOf(decor, min, max);
}

float Decor::Range(float min, float max) {
    return Mix(min, max, ValueOf(decor));
}

int Mask::Range(int min, int max) {
    return RangeOf(mask, min, max, false);
}

Vec3 InsideUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float ring = std::sqrt(1 - height * height);
    // Volume grows with the cube of the radius, so the cube root spreads points evenly instead of
    // crowding the centre.
    return Vec3(ring * std::cos(angle), height, ring * std::sin(angle)) * std::cbrt(Value());
}

Script::Script(Callback<float()> draw) {
    script = std::move(draw);
}

Script::~Script() {
    script = nullptr;
}

} // namespace drevan::Random
