#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace drevan {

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
