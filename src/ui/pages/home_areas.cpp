#include "ui/pages/home_areas.h"

#include <algorithm>
#include <vector>

namespace drevan {
namespace {

std::vector<HomeArea>& Registered() {
    static std::vector<HomeArea> areas;
    return areas;
}

} // namespace

HomeArea::Maker::Maker(HomeArea area) {
    std::vector<HomeArea>& areas = Registered();
    const auto at = std::upper_bound(areas.begin(), areas.end(), area.mode,
                                     [](TopSceneMode mode, const HomeArea& other) { return mode < other.mode; });
    areas.insert(at, std::move(area));
}

std::span<const HomeArea> HomeAreas() {
    return Registered();
}

const HomeArea* FindHomeArea(TopSceneMode mode) {
    for (const HomeArea& area : Registered()) {
        if (area.mode == mode) {
            return &area;
        }
    }
    return nullptr;
}

} // namespace drevan
