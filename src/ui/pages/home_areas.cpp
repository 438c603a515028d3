#include "ui/pages/home_areas.h"

#include "ui/pages/registered_entries.h"

namespace drevan {
namespace {

using Registered = RegisteredEntries<HomeArea, &HomeArea::mode>;

} // namespace

HomeArea::Maker::Maker(HomeArea area) {
    Registered::Add(std::move(area));
}

std::span<const HomeArea> HomeAreas() {
    return Registered::All();
}

const HomeArea* FindHomeArea(TopSceneMode mode) {
    return Registered::Find(mode);
}

} // namespace drevan
