#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drevan {

/// A source file's path from the project's root, "src/home/top/home_footer_entry.cpp", whichever checkout the
/// compiler, or its cache, saw it in.
inline std::string_view ProjectFile(std::string_view file) {
    size_t root = 0;
    for (const std::string_view top : {"/src/", "/tests/"}) {
        if (const size_t found = file.rfind(top); found != std::string_view::npos) {
            root = std::max(root, found + 1);
        }
    }
    return file.substr(root);
}

/// Where an entry is declared, as "src/home/top/home_footer_entry.cpp:12".
inline std::string DeclaredAt(const std::source_location& where) {
    return fmt::format("{}:{}", ProjectFile(where.file_name()), where.line());
}

/// The entries that features declare for the home scene with constants in their own sources (the footer's buttons,
/// the top areas), kept in the order of their member `Key`; entries of equal keys keep the order they came in.
template <class Entry, auto Key>
class RegisteredEntries {
public:
    static void Add(Entry entry) {
        std::vector<Entry>& entries = Entries();
        entries.insert(std::ranges::upper_bound(entries, entry.*Key, std::less{}, Key), std::move(entry));
    }

    static std::span<const Entry> All() { return Entries(); }

    /// Null for a key that no feature registered.
    template <class K>
    static const Entry* Find(const K& key) {
        const auto found = std::ranges::find(Entries(), key, Key);
        return found == Entries().end() ? nullptr : &*found;
    }

private:
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

} // namespace drevan
