#pragma once

#include <string_view>

namespace drevan::pack {

/// A digest of the code in a folder of tools/pack ("" for the packer itself). The build generates the body.
std::string_view FingerprintOf(std::string_view folder);

} // namespace drevan::pack
