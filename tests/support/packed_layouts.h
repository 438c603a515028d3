#pragma once

#include "engine/archives/archive.h"

namespace drevan {

/// Every XML file of the packed content, built in or in an archive, by its content path ("home/menu_list").
class PackedLayouts {
public:
    PackedLayouts();

    std::vector<std::string> paths() const;

    /// Null for an unknown path, another type, a theme, or a file that can only be included. Throws on a mistake in it.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) const {
        const auto found = _entries.find(path);
        return found == _entries.end() ? nullptr : found->second.archive->Load<T>(found->second.name);
    }

private:
    struct Entry {
        Archive* archive;
        std::string name;
    };

    void Add(const std::filesystem::path& file);

    /// All stay open, since a layout may name assets of the archives that its own needs.
    std::vector<std::shared_ptr<Archive>> _archives;
    std::map<std::string, Entry> _entries;
};

} // namespace drevan
