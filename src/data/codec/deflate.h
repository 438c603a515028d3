#pragma once

#include <string>
#include <string_view>

/// The container's own LZ scheme; no relation of RFC 1951. The first byte is a marker M. After it, "M 0" is a literal
/// M, "M distance length" a back reference, and any other byte itself.
namespace drevan::Deflate {

std::string Encode(std::string_view bytes);
/// Throws `std::out_of_range` on a stream that is cut short or refers to before its start.
std::string Decode(std::string_view packed);

} // namespace drevan::Deflate
