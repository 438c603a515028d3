#pragma once

#include <cstdint>
#include <string_view>

/// The only random source of the area fight's rules: the same seed and the same decks give the same fight. Every draw
/// takes exactly one number. What is only shown draws from the game's own source.
namespace drevan::AreaFight::Rnd {

/// Its first four bytes, the lowest first.
uint32_t GenerateSeed(std::string_view battleHash);
/// These seed the game's own source too.
void SetRandomSeed(uint32_t seed);
void SetRandomSeed(std::string_view battleHash);

/// How many numbers have been drawn since the last seeding.
uint64_t DrawCount();

/// In [0, 1].
float value();
/// In [low, high); `high` must be above `low`.
int Range(int low, int high);
float Range(float low, float high);

} // namespace drevan::AreaFight::Rnd
