/*
 * Opens resources.zip and then every zip below archives, and maps the content path of each XML
 * file in them to its archive and its name there.
 */
#include "support/packed_layouts.h"

#include "engine/archives/text_asset.h"
#include "engine/core/build_info.h"
#include "engine/core/files.h"

namespace drevan {

PackedLayouts::PackedLayouts() {
    const std::filesystem::path content = BuildInfo::PackedContentDirectory();
    Add(content / "resources.zip");
    for (const auto& file : std::filesystem::recursive_directory_iterator(content / "archives")) {
        if (file.path().extension() == ".zip") {
            Add(file.path());
        }
    }
}

std::vector<std::string> PackedLayouts::paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : _entries) {
        paths.push_back(path);
    }
    return paths;
}

void PackedLayouts::Add(const std::filesystem::path& file) {
    // Read whole, because there are more archives than a process may have open files.
    const std::shared_ptr<Archive> archive = Archive::FromBytes(ReadFile(file));
    if (!archive) {
        throw std::runtime_error(file.string() + " is no archive");
    }
    // The entries hold a bare pointer to the archive, so this list is what keeps it alive.
    _archives.push_back(archive);
    for (const std::string& name : archive->List(".xml")) {
        // An origin of content/home/menu_list.xml becomes home/menu_list: the extension goes
        // first, then the leading folder.
        std::string path = std::filesystem::path(archive->Load<TextAsset>(name)->origin).replace_extension();
        if (path.starts_with("content/")) {
            path.erase(0, path.find('/') + 1);
        }
        // emplace keeps the first entry for a path, so resources.zip, added first, wins over the
        // others.
        _entries.emplace(path, Entry{archive.get(), name});
    }
}

} // namespace drevan
