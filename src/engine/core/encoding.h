#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text. Throughout the engine a run of bytes is a std::string.
namespace drevan {

/// The standard alphabet, padded with "=".
std::string Base64Encode(std::string_view bytes);
/// The same in the bytes given, which grow to hold the digits: with room for them, nothing is copied.
std::string Base64EncodeInPlace(std::string bytes);

/// Skips blanks and line ends; gives nothing for any other foreign character or for wrong padding.
std::optional<std::string> Base64Decode(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

/// Undoes percent-encoding. A "+" and a malformed escape stay as they are.
std::string UrlDecode(std::string_view text);

} // namespace drevan
