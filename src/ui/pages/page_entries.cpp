/*
 * Makers add page entries to one registry keyed by `page`, and `FindPage` looks them up in it.
 */
#include "ui/pages/page_entries.h"

#include "ui/pages/registered_entries.h"

namespace drevan {
namespace {

using Registered = RegisteredEntries<PageEntry, &PageEntry::page>;

} // namespace

PageEntry::Maker::Maker(PageEntry entry) {
    Registered::Add(std::move(entry));
}

const PageEntry* FindPage(TransitMode page) {
    return Registered::Find(page);
}

} // namespace drevan
