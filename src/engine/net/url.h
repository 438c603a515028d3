#pragma once

#include <string>
#include <string_view>

namespace drevan {

/// The scheme of an absolute address ("scheme://..."), in lower case. Empty for anything else, and for an address
/// that holds a control character.
std::string UrlScheme(std::string_view url);

/// Whether it is an http or https address.
bool IsWebUrl(std::string_view url);

/// Whether it is an http or https address that a connection can be made to: it names a host, and a port, if any, of
/// digits within the range of ports.
bool IsReachableWebUrl(std::string_view url);

} // namespace drevan
