#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sandbox/core/json.h"

namespace drevan::sandbox {

void SeedChance(std::uint64_t seed);

/// While one lives, a seeded draw on its thread throws `WriteWhileReading` instead. A request that only reads runs
/// beside others and may be run again alone, and a draw moves the seeded source on as a write would: made there, it
/// would change what every later draw gives, and so the outcome of a seeded sandbox.
class SeededDrawsRefused {
public:
    SeededDrawsRefused();
    ~SeededDrawsRefused();
    SeededDrawsRefused(const SeededDrawsRefused&) = delete;
    SeededDrawsRefused& operator=(const SeededDrawsRefused&) = delete;
};

/// From `min` up to but not including `max`. Follows the seed, as the next two do.
int Roll(int min, int max);
bool Chance(int percent);
/// One element of an array of objects, each as likely as its `weight` says.
const Json& PickWeighted(const Json& rows, const char* weight = "weight");

/// Upper-case letters and digits that are easy to tell apart. Never follows the seed.
std::string NewSecret(int length = 32);
/// Like a secret, but drawn from the seeded source, so that a seeded sandbox hands out the same one each run: for what
/// decides an outcome that a test must see again, such as the seed of a match, never for what guards an account.
std::string DrawSecret(int length);
/// What is kept in place of a secret that only has to be recognised.
std::string Digest(std::string_view secret);

} // namespace drevan::sandbox
