#include "ui/pages/footer_entries.h"

#include "engine/core/log.h"
#include "ui/pages/registered_entries.h"

#include <algorithm>
#include <vector>

namespace drevan {
namespace {

using Registered = RegisteredEntries<FooterEntry, &FooterEntry::slot>;

} // namespace

FooterEntry::Maker::Maker(FooterEntry entry, std::source_location where) {
    struct Declared {
        int slot;
        TopSceneMode mode;
        std::source_location where;
    };
    static std::vector<Declared> declared;
    for (const Declared& other : declared) {
        if (other.slot == entry.slot || other.mode == entry.mode) {
            throw Fault(fmt::format("two footer entries take {}: {}:{} and {}:{}",
                                    other.slot == entry.slot ? fmt::format("slot {}", entry.slot)
                                                             : fmt::format("the area {}", EnumName(entry.mode)),
                                    other.where.file_name(), other.where.line(), where.file_name(), where.line()));
        }
    }
    declared.push_back({entry.slot, entry.mode, where});
    Registered::Add(std::move(entry));
}

std::span<const FooterEntry> FooterEntries() {
    return Registered::All();
}

int FooterSlotOf(std::span<const FooterEntry> entries, TopSceneMode mode) {
    const auto found = std::ranges::find(entries, mode, &FooterEntry::mode);
    return found == entries.end() ? -1 : found->slot;
}

} // namespace drevan
