#pragma once

#include <string>
#include <string_view>

#include "sandbox/core/host.h"

namespace drevan::sandbox {

inline constexpr std::string_view kManifestArchive = "manifest/assetlist";

/// The packed manifest archive, but with new hashes for the archives that the command "rehash" has named.
std::string ServedManifest(Host& host, std::string packed);

} // namespace drevan::sandbox
