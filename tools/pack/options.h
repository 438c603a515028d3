#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drevan::pack {

/// A file to convert, with one of its `pack:` lines.
struct Source {
    std::string path;
    std::string text;
    std::string options;
    /// Where the options are written.
    std::string optionsPath;
    int optionsLine = 0;
};

/// The sources that a file makes: one for each of its `pack:` lines, or else for the options it came with, and one for
/// each language where these say "{lang}".
std::vector<Source> ExpandOptions(const Source& file);

/// The last element of a path.
std::string_view FileNameOf(std::string_view path);

} // namespace drevan::pack
