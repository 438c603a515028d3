#include "ui/pages/footer_entries.h"

#include <algorithm>

namespace drevan {
namespace {

std::vector<FooterEntry>& Registered() {
    static std::vector<FooterEntry> entries;
    return entries;
}

} // namespace

FooterEntry::Maker::Maker(FooterEntry entry) {
    std::vector<FooterEntry>& entries = Registered();
    const auto at = std::upper_bound(entries.begin(), entries.end(), entry.slot,
                                     [](TopSceneMode slot, const FooterEntry& other) { return slot < other.slot; });
    entries.insert(at, std::move(entry));
}

std::span<const FooterEntry> FooterEntries() {
    return Registered();
}

} // namespace drevan
