#pragma once

#include <filesystem>

namespace drevan::pack {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path cache;
};

struct Summary {
    size_t assets = 0;
    int conversions = 0;
    int filesWritten = 0;
};

/// Brings the output up to date. On a mistake in the content it throws, with a line for each, and changes no output.
Summary Pack(const Folders& folders);

} // namespace drevan::pack
