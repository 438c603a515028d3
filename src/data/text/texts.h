#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace drevan {

class TextAsset;

namespace DigitUtil {

/// Puts `separater` between groups of `n` characters, counted from the right.
std::string SetDigit(std::string_view text, std::string_view separater = ",", int n = 3);

} // namespace DigitUtil

namespace ReadableBytes {

/// "1MB 234KB 567B ", cut to `eNotation` places from the first that is not zero.
std::string ToStringKB(int64_t bytes, int eNotation = 9);

} // namespace ReadableBytes

namespace LocalHash {

/// 64 lower-case hexadecimal digits, to name an entry of a local store by.
std::string ComputeHash(std::string_view encode);
std::string ComputeHash(std::string_view encode, std::string_view keyCode);

} // namespace LocalHash

/// Hides a text from a casual reader by shifting each UTF-16 unit by one. It is no protection.
namespace Cryptor {

struct Cipher {
    std::u16string text;

    /// Takes a stored cipher text, read as UTF-8.
    void Load(const TextAsset& resource);
};

Cipher Encript(std::string_view rawText);
std::string Decript(const Cipher& cipher);

} // namespace Cryptor

namespace FilePathUtil {

/// The way from the folder of one file to another file; empty on failure.
std::string GetRelativePath(const std::string& sourcePath, const std::string& destPath);
/// A path within the source tree, made absolute.
std::string GetProjectAbsolutePath(const std::string& assetPath);

} // namespace FilePathUtil

} // namespace drevan
