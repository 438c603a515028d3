#pragma once

#include <string>
#include <string_view>

/// The cipher of posted values, answers and resume records: AES-128 as Base64, under a key shared with the server.
/// It may be used from any thread.
namespace drevan::Obfuscator {

std::string Encrypt(std::string_view sourceString);
/// The same for a text given up to it, enciphered in its own bytes: an answer runs to hundreds of kilobytes.
std::string EncryptInPlace(std::string sourceString);

/// The zeros that filled the last block stay at the end. What is not Base64, even without stray punctuation, gives the
/// empty text; Base64 that is not whole blocks throws `std::invalid_argument`.
std::string Decrypt(std::string_view encodedString);

bool IsBase64String(std::string_view text);

} // namespace drevan::Obfuscator
