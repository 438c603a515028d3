/*
 * Reads the content folder into one sorted map, keyed by the path below the root with forward
 * slashes, and answers from it. Only the constructor fills the map, so sources, listings and
 * relative reads agree with each other even if the disk changes meanwhile. Sources gives each
 * packed file the options of its folder rules before expanding them.
 */
#include "pack/content_tree.h"

#include <fnmatch.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "pack/converter.h"

namespace drevan::pack {
namespace {

constexpr std::string_view RulesFile = "pack.txt";

bool IsPacked(const std::string& path) {
    // The added slash lets one search catch a leading "_" or "." in top-level names too. Files
    // left out here can still be read and listed.
    const std::string rooted = "/" + path;
    return rooted.find("/_") == std::string::npos && rooted.find("/.") == std::string::npos && !path.ends_with(".md") &&
           !path.ends_with('~') && FileNameOf(path) != RulesFile;
}

} // namespace

ContentTree::ContentTree(const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            _files[entry.path().lexically_relative(root).generic_string()] = ReadFile(entry.path());
        }
    }
}

std::vector<Source> ContentTree::Sources() const {
    std::vector<Source> sources;
    for (const auto& [path, text] : _files) {
        if (IsPacked(path)) {
            Source file{.path = path, .text = text, .optionsPath = path};
            ApplyFolderRules(file);
            std::ranges::move(ExpandOptions(file), std::back_inserter(sources));
        }
    }
    return sources;
}

void ContentTree::ApplyFolderRules(Source& source) const {
    std::filesystem::path folder = source.path;
    // Goes from the nearest folder up to the root, and the first matching line wins; rules are not
    // combined. The test stands at the end because the root is the empty path and its rules count
    // too.
    do {
        folder = folder.parent_path();
        const auto rules = _files.find((folder / RulesFile).generic_string());
        if (rules == _files.end()) {
            continue;
        }
        // For "ui/pack.txt", 11 - 8 = 3 characters go, so "ui/icons/a.png" becomes "icons/a.png".
        const std::string below = source.path.substr(rules->first.size() - RulesFile.size());
        int number = 0;
        for (const std::string& line : Split(rules->second, '\n')) {
            ++number;
            if (Trim(line).empty() || line.starts_with('#')) {
                continue;
            }
            const size_t colon = line.find(':');
            if (colon == std::string::npos) {
                throw ContentError(rules->first, number, "expected \"pattern: options\"");
            }
            // Without flags, "*" also matches slashes, so "*.png" reaches into subfolders.
            if (fnmatch(line.substr(0, colon).c_str(), below.c_str(), 0) == 0) {
                source.options = line.substr(colon + 1);
                source.optionsPath = rules->first;
                source.optionsLine = number;
                return;
            }
        }
    } while (!folder.empty());
}

std::optional<std::string> ContentTree::Read(std::string_view path) const {
    if (path.starts_with('/')) {
        return TryReadFile(path);
    }
    const auto found = _files.find(path);
    return found == _files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> ContentTree::List(std::string_view folder) const {
    // The closing slash keeps "ui" from listing "ui2/a.png".
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        paths.push_back(file->first);
    }
    return paths;
}

} // namespace drevan::pack
