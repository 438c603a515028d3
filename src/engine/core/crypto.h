#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Ciphers and hashes over raw bytes (encoding.h turns those into text). All of it may be called from any thread.
namespace drevan {

/// Rijndael in CBC mode. The block is as long as `iv`: 16 bytes with a 16-byte key is AES-128, 32 with a 32-byte key
/// is the 256-bit-block variant; other sizes throw std::invalid_argument. The input is filled up with zeros to a whole
/// block, and gets no extra block when it is whole already.
std::string EncryptCbc(std::string_view plain, std::string_view key, std::string_view iv);
/// The same in the bytes given, with no copy of them where they have room for the filling zeros.
std::string EncryptCbcInPlace(std::string plain, std::string_view key, std::string_view iv);

/// The filling zeros stay at the end. Throws std::invalid_argument unless `cipher` is whole blocks.
std::string DecryptCbc(std::string_view cipher, std::string_view key, std::string_view iv);
/// The same in the bytes given, with no copy of them.
std::string DecryptCbc(std::string&& cipher, std::string_view key, std::string_view iv);

/// 32 raw bytes each.
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// The CRC-32 of zlib. Pass the result so far as `before` to continue over more bytes.
uint32_t Crc32(std::string_view bytes, uint32_t before = 0);

/// From the system's secure source, never from the game's seeded one.
std::string RandomBytes(size_t count);

/// A random GUID in lower case, grouped 8-4-4-4-12.
std::string NewGuid();

} // namespace drevan
