#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The file of a string table: a little-endian 32-bit count, then pairs of key and text, each with its length in base
/// 128.
namespace drevan::StringTableFormat {

using Table = std::map<std::string, std::string, std::less<>>;

std::string Write(const Table& table);
/// Throws on a file that is cut short, has a bad length or repeats a key.
Table Read(std::string_view bytes);

} // namespace drevan::StringTableFormat
