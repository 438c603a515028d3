/*
 * Keeps the fight's generator and its draw count together in one service, so that reseeding resets
 * both.
 */
#include "areafight/rules/rnd.h"

#include "data/codec/random_mt.h"
#include "engine/core/random.h"
#include "engine/core/service.h"

namespace drevan::AreaFight::Rnd {
namespace {

struct Source : Service {
    Utility::RandomMT generator;
    uint64_t draws = 0;
};

Utility::RandomMT& Generator() {
    return GetService<Source>().generator;
}

} // namespace

uint32_t GenerateSeed(std::string_view battleHash) {
    uint32_t seed = 0;
    for (size_t i = 0; i < std::min(battleHash.size(), sizeof(seed)); ++i) {
        // The cast to uint8_t keeps a negative char from filling the higher bytes. "AB" gives
        // 0x4241, and an empty hash gives 0.
        seed |= uint32_t(uint8_t(battleHash[i])) << 8 * i;
    }
    return seed;
}

void SetRandomSeed(uint32_t seed) {
    Generator() = Utility::RandomMT(seed);
    GetService<Source>().draws = 0;
    Random::Seed(seed & 0x7FFF);
}

void SetRandomSeed(std::string_view battleHash) {
    SetRandomSeed(GenerateSeed(battleHash));
}

uint64_t DrawCount() {
    return GetService<Source>().draws;
}

float value() {
    ++GetService<Source>().draws;
    return Generator().NextFloat();
}

int Range(int low, int high) {
    ++GetService<Source>().draws;
    return Generator().Next(low, high);
}

float Range(float low, float high) {
    // The draw is counted inside value(), so counting here as well would make it two.
    return low + (high - low) * value();
}

} // namespace drevan::AreaFight::Rnd
