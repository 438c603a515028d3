#pragma once

#include <string>
#include <string_view>

namespace drevan {

/// Whether it starts with "http://" or "https://", in any case.
bool IsWebAddress(std::string_view address);
/// Whether two web addresses have the same scheme, host and port.
bool IsSameServer(std::string_view a, std::string_view b);
/// Where a reference in the page at `base` leads. One with a scheme of its own stays as it is.
std::string ResolveAddress(std::string_view base, std::string_view reference);

/// Percent-encodes what may not stand in an address, and keeps the reserved characters.
std::string EscapeAddress(std::string_view text);
/// Unlike in a form, "+" stays; so does a "%" that starts no escape.
std::string UnescapeAddress(std::string_view text);

} // namespace drevan
