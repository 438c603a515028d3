/*
 * Registers the home scene's top areas as their `Maker` constants are constructed, looks them up
 * by mode, and makes the panels of those that bring a layout. `HomeArea` has no field for its
 * place of declaration, so registration keeps a list of its own to name both places in a clash.
 */
#include "ui/pages/home_areas.h"

#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/log.h"
#include "ui/pages/registered_entries.h"

#include <utility>
#include <vector>

namespace drevan {
namespace {

using Registered = RegisteredEntries<HomeArea, &HomeArea::mode>;

} // namespace

HomeArea::Maker::Maker(HomeArea area, std::source_location where) {
    // Being local, the list is built by the first `Maker` that runs, so constants in different
    // source files may register in any order.
    static std::vector<std::pair<TopSceneMode, std::source_location>> declared;
    for (const auto& [taken, there] : declared) {
        if (taken == area.mode) {
            throw Fault(fmt::format("two top areas take {} ({}): {} and {}", EnumName(taken), int(taken),
                                    DeclaredAt(there), DeclaredAt(where)));
        }
    }
    declared.emplace_back(area.mode, where);
    Registered::Add(std::move(area));
}

std::span<const HomeArea> HomeAreas() {
    return Registered::All();
}

const HomeArea* FindHomeArea(TopSceneMode mode) {
    return Registered::Find(mode);
}

void MakeAreaPanels(std::span<const HomeArea> areas, const Ref<SceneObject>& homeArea) {
    // Without a home area there is no parent to put the panels under, so none is made.
    if (!homeArea) {
        return;
    }
    for (const HomeArea& area : areas) {
        if (!area.layout.empty()) {
            Resources::Load<ObjectTemplate>(area.layout)->Instantiate(homeArea);
        }
    }
}

} // namespace drevan
