#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/options.h"

namespace drevan::pack {

/// The files of content/, read once.
class ContentTree {
public:
    explicit ContentTree(const std::filesystem::path& root);

    /// Everything that is to be packed, with its options.
    std::vector<Source> Sources() const;

    /// By content path, or an installed file by its absolute path.
    std::optional<std::string> Read(std::string_view path) const;
    std::vector<std::string> List(std::string_view folder) const;

private:
    void ApplyFolderRules(Source& source) const;

    std::map<std::string, std::string, std::less<>> _files;
};

} // namespace drevan::pack
