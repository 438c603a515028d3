/*
 * Draws random values from two sources. `Roll` is the one place that draws from the seeded
 * generator, and `Chance`, `PickWeighted` and `DrawSecret` go through it, so the same seed and the
 * same order of calls give the same results. `NewSecret` takes `RandomBytes` instead and leaves
 * the generator alone.
 */
#include "sandbox/core/chance.h"

#include <mutex>
#include <random>
#include <stdexcept>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "sandbox/core/store.h"

namespace drevan::sandbox {
namespace {

/// Requests that only read run side by side, and may draw too.
std::mutex drawing;
std::mt19937_64 generator;
/// The refusals alive on this thread, which may end in any order.
thread_local int drawsRefused = 0;

/// Upper-case letters and digits that are easy to tell apart.
constexpr std::string_view kSecretAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

} // namespace

void SeedChance(std::uint64_t seed) {
    const std::lock_guard lock(drawing);
    generator.seed(seed);
}

SeededDrawsRefused::SeededDrawsRefused() {
    ++drawsRefused;
}

SeededDrawsRefused::~SeededDrawsRefused() {
    --drawsRefused;
}

int Roll(int min, int max) {
    // An empty range gives `min` without a draw, even while draws are refused.
    if (min >= max) {
        return min;
    }
    if (drawsRefused > 0) {
        throw WriteWhileReading();
    }
    const std::lock_guard lock(drawing);
    return std::uniform_int_distribution(min, max - 1)(generator);
}

bool Chance(int percent) {
    return Roll(0, 100) < percent;
}

const Json& PickWeighted(const Json& rows, const char* weight) {
    int total = 0;
    for (const Json& row : rows) {
        total += row.value(weight, 0);
    }
    int left = Roll(0, total);
    for (const Json& row : rows) {
        // With weights 3, 0 and 5 the total is 8; a roll of 4 leaves 1, 1 and then -4, so the
        // third row is picked. A weight of 0 cannot take `left` below zero, so its row is never
        // picked.
        if ((left -= row.value(weight, 0)) < 0) {
            return row;
        }
    }
    throw std::invalid_argument("nothing to pick from has any weight");
}

std::string NewSecret(int length) {
    std::string secret = RandomBytes(static_cast<std::size_t>(length));
    for (char& character : secret) {
        // The alphabet has 32 characters and a byte 256 values, a multiple of 32, so the remainder
        // favours none.
        character = kSecretAlphabet[static_cast<unsigned char>(character) % kSecretAlphabet.size()];
    }
    return secret;
}

std::string DrawSecret(int length) {
    std::string secret(static_cast<std::size_t>(length), ' ');
    for (char& character : secret) {
        character = kSecretAlphabet[static_cast<std::size_t>(Roll(0, static_cast<int>(kSecretAlphabet.size())))];
    }
    return secret;
}

std::string Digest(std::string_view secret) {
    return ToHex(Sha256(secret));
}

} // namespace drevan::sandbox
