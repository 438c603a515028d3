/*
 * Collects the footer's entries as their `Maker` constants are constructed and hands them out as
 * one list keyed by slot. Clashes between two entries are refused at registration, but a gap can
 * only be seen once all have registered, so that check is a separate pass over the finished list.
 * The check and the area lookup take the list as an argument and work on any span of entries.
 */
#include "ui/pages/footer_entries.h"

#include "engine/core/log.h"
#include "ui/pages/registered_entries.h"

#include <algorithm>

namespace drevan {
namespace {

using Registered = RegisteredEntries<FooterEntry, &FooterEntry::slot>;

} // namespace

FooterEntry::Maker::Maker(FooterEntry entry, std::source_location where) {
    entry.where = where;
    for (const FooterEntry& other : Registered::All()) {
        // Both slot and area must be unique. When both clash with the same entry, the message
        // names the slot.
        if (other.slot == entry.slot || other.mode == entry.mode) {
            throw Fault(fmt::format("two footer entries take {}: {} and {}",
                                    other.slot == entry.slot ? fmt::format("slot {}", entry.slot)
                                                             : fmt::format("the area {}", EnumName(entry.mode)),
                                    DeclaredAt(other.where), DeclaredAt(where)));
        }
    }
    Registered::Add(std::move(entry));
}

std::span<const FooterEntry> FooterEntries() {
    return Registered::All();
}

// Relies on the entries being sorted by slot, so that each slot must equal its index. Slots 0, 1,
// 3 fail at index 2: slot 3 comes after slot 1. Slots 0, 1, 1 fail there too, and an empty list
// passes.
void RequireFooterSlotsInOrder(std::span<const FooterEntry> entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const FooterEntry& entry = entries[i];
        if (entry.slot == int(i)) {
            continue;
        }
        const std::string after =
            i == 0 ? std::string(" first")
                   : fmt::format(" after slot {} of {}", entries[i - 1].slot, DeclaredAt(entries[i - 1].where));
        throw Fault(fmt::format("the footer has no button in slot {}: slot {} of {} comes{}", i, entry.slot,
                                DeclaredAt(entry.where), after));
    }
}

int FooterSlotOf(std::span<const FooterEntry> entries, TopSceneMode mode) {
    const auto found = std::ranges::find(entries, mode, &FooterEntry::mode);
    return found == entries.end() ? -1 : found->slot;
}

} // namespace drevan
