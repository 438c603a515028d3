#include "ui/pages/footer_entries.h"

#include "ui/pages/registered_entries.h"

namespace drevan {
namespace {

using Registered = RegisteredEntries<FooterEntry, &FooterEntry::slot>;

} // namespace

FooterEntry::Maker::Maker(FooterEntry entry) {
    Registered::Add(std::move(entry));
}

std::span<const FooterEntry> FooterEntries() {
    return Registered::All();
}

} // namespace drevan
