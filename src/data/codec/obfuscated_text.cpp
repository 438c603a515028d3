/*
 * Wraps text by packing it, scrambling the result and putting the seed in front, and undoes these
 * steps in reverse order. The letter form is a further layer over the same container.
 */
#include "data/codec/obfuscated_text.h"

#include <stdexcept>

#include "data/codec/deflate.h"
#include "data/codec/random_mt.h"
#include "engine/core/random.h"

namespace drevan::ObfuscatedText {
namespace {

constexpr size_t SeedSize = 4;
constexpr std::string_view hex = "ABCDEFGHIJKLMNOP";

/// Its own inverse.
std::string Scramble(std::string bytes, uint32_t seed) {
    // A fresh generator for each call: both directions must start at the same point of the
    // sequence, and each byte uses up one output.
    Utility::RandomMT random(seed);
    for (char& byte : bytes) {
        byte = static_cast<char>(byte ^ static_cast<char>(random.Next()));
    }
    return bytes;
}

} // namespace

std::string DecodeToBin(std::string_view container) {
    if (container.size() < SeedSize) {
        throw std::out_of_range("the container is cut short");
    }
    uint32_t seed = 0;
    for (size_t i = 0; i < SeedSize; ++i) {
        // The cast to unsigned keeps a byte of 0x80 or more from spreading its sign over the
        // higher bits.
        seed |= uint32_t{static_cast<unsigned char>(container[i])} << (8 * i);
    }
    return Deflate::Decode(Scramble(std::string(container.substr(SeedSize)), seed));
}

std::string EncodeFromBin(std::string_view bytes, uint32_t seed) {
    std::string container;
    for (size_t i = 0; i < SeedSize; ++i) {
        container += static_cast<char>(seed >> (8 * i));
    }
    // The seed stays unscrambled, since decoding needs it first.
    return container + Scramble(Deflate::Encode(bytes), seed);
}

std::string EncodeFromBin(std::string_view bytes) {
    const auto low = static_cast<uint32_t>(Random::Mask::Range(0, 65536));
    const auto high = static_cast<uint32_t>(Random::Mask::Range(0, 65536));
    return EncodeFromBin(bytes, high << 16 | low);
}

std::string EncodeToString(std::string_view text) {
    std::string letters;
    for (const unsigned char byte : Encode(text)) {
        // High half first: 0x4B becomes "EL", E being 4 and L 11.
        letters += {hex[byte >> 4], hex[byte & 15]};
    }
    return letters;
}

std::string DecodeToString(std::string_view letters) {
    std::string container;
    for (size_t i = 0; i + 1 < letters.size(); i += 2) {
        // A foreign letter counts as -1.
        container += static_cast<char>(16 * hex.find(letters[i]) + hex.find(letters[i + 1]));
    }
    return Decode(container);
}

} // namespace drevan::ObfuscatedText
