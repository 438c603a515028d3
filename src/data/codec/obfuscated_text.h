#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The container of master tables and other JSON documents: a little-endian 32-bit seed, then the packed text
/// scrambled with the generator of that seed. It hides, but neither protects nor detects damage.
/// Decoding throws `std::out_of_range` on what cannot be a container.
namespace drevan::ObfuscatedText {

std::string DecodeToBin(std::string_view container);
std::string EncodeFromBin(std::string_view bytes, uint32_t seed);
/// With a seed from the global random source.
std::string EncodeFromBin(std::string_view bytes);

inline std::string Decode(std::string_view container) {
    return DecodeToBin(container);
}
inline std::string Encode(std::string_view text, uint32_t seed) {
    return EncodeFromBin(text, seed);
}
inline std::string Encode(std::string_view text) {
    return EncodeFromBin(text);
}

/// The letter form, in which a container travels as text: two of the letters A to P for each byte.
std::string EncodeToString(std::string_view text);
std::string DecodeToString(std::string_view letters);

} // namespace drevan::ObfuscatedText
