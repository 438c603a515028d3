#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drevan {

/// What a byte that is not valid UTF-8 reads as.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
std::string EncodeUtf8(char32_t codePoint);
bool IsValidUtf8(std::string_view text);

/// The length that limits on names and messages are counted in: an emoji counts two.
int Utf16Length(std::string_view text);

/// The characters that lie wholly within `length` UTF-16 units from unit `start`; to the end if `length` is negative.
std::string Utf16Substring(std::string_view text, int start, int length = -1);

/// Unicode's white space, which includes the full-width space and the line ends.
bool IsWhiteSpace(char32_t codePoint);

} // namespace drevan
