#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drevan::pack {

struct ZipEntry {
    std::string name;
    std::string comment;
    std::string_view bytes;
    bool compressed = false;
};

/// The same entries always give the same bytes.
std::string WriteZip(const std::vector<ZipEntry>& entries, std::string_view comment);

} // namespace drevan::pack
