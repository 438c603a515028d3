#pragma once

#include <string>
#include <string_view>

namespace drevan::sandbox {

/// A player's or deck's name as it is kept. Refuses with 301 one that is empty, too long, marked up or reserved.
std::string AcceptName(std::string_view name);

} // namespace drevan::sandbox
