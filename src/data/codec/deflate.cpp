/*
 * Packs bytes with a greedy search: at each position Encode takes the longest earlier match, or
 * else a literal byte, and Decode replays the stream against its own output.
 */
#include "data/codec/deflate.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace drevan::Deflate {
namespace {

// Distance and length take one byte each, and distance 0 is reserved for the literal marker.
constexpr size_t MaxDistance = 255;
constexpr size_t MaxLength = 255;
// A reference costs three bytes, so four is the shortest match that saves any.
constexpr size_t MinLength = 4;

struct Match {
    size_t distance = 0;
    size_t length = 0;
};

// The rarest byte makes the fewest literals that need an escape. Among equal counts the lowest
// value wins, so empty input gives 0.
char RarestByte(std::string_view bytes) {
    std::array<size_t, 256> counts{};
    for (const unsigned char byte : bytes) {
        ++counts[byte];
    }
    return static_cast<char>(std::ranges::min_element(counts) - counts.begin());
}

Match LongestMatch(std::string_view bytes, size_t position) {
    const size_t limit = std::min(MaxLength, bytes.size() - position);
    Match best;
    for (size_t distance = 1; distance <= std::min(MaxDistance, position); ++distance) {
        size_t length = 0;
        // The match may run on past `position` into the bytes it is itself describing. In "aaaaa"
        // at position 1, distance 1 matches with length 4, and the whole packs to marker, 'a',
        // marker, 1, 4.
        while (length < limit && bytes[position - distance + length] == bytes[position + length]) {
            ++length;
        }
        // Strictly longer, so the nearest of equal matches is kept.
        if (length > best.length) {
            best = {distance, length};
        }
    }
    return best;
}

} // namespace

std::string Encode(std::string_view bytes) {
    const char marker = RarestByte(bytes);
    std::string packed(1, marker);
    packed.reserve(bytes.size());
    for (size_t position = 0; position < bytes.size();) {
        if (const Match match = LongestMatch(bytes, position); match.length >= MinLength) {
            packed += {marker, static_cast<char>(match.distance), static_cast<char>(match.length)};
            position += match.length;
            continue;
        }
        packed += bytes[position];
        if (bytes[position++] == marker) {
            packed += '\0';
        }
    }
    return packed;
}

std::string Decode(std::string_view packed) {
    size_t position = 0;
    const auto next = [&] {
        if (position == packed.size()) {
            throw std::out_of_range("the packed data is cut short");
        }
        return static_cast<unsigned char>(packed[position++]);
    };

    // Even empty data has its marker byte, so an empty stream throws.
    const unsigned char marker = next();
    std::string bytes;
    bytes.reserve(4 * packed.size());
    while (position < packed.size()) {
        const unsigned char byte = next();
        const size_t distance = byte == marker ? next() : 0;
        // Reached by an ordinary byte and by an escaped marker alike; in both cases `byte` is the
        // one to output.
        if (distance == 0) {
            bytes += static_cast<char>(byte);
            continue;
        }
        // One byte at a time: a run may be longer than its distance.
        for (size_t length = next(); length > 0; --length) {
            if (distance > bytes.size()) {
                throw std::out_of_range("the packed data refers to before its start");
            }
            bytes += bytes[bytes.size() - distance];
        }
    }
    return bytes;
}

} // namespace drevan::Deflate
