#pragma once

#include "engine/core/callback.h"
#include "engine/scene/scene.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/page_navigator.h"

#include <source_location>
#include <span>
#include <string>

namespace drevan {

/// A top area of the home scene (a footer button's, the friends', or one that the scene's start asks for), declared
/// by the feature that shows it with a constant `HomeArea::Maker` in its own source. Changing the top area leaves
/// every other one, shows the header, plays the area's music and enters it.
struct HomeArea {
    TopSceneMode mode = TopSceneMode::HomeTop;
    /// Whether this scene holds it: an area that the scene lacks is no place to go. Always, without.
    Callback<bool()> present;
    /// Once the scene is ready, before the first area is entered.
    Callback<void()> prepare;
    /// Entering it, after the others were left.
    Callback<void()> enter;
    /// Another area is entered, or a story plays over all of them.
    Callback<void()> leave;
    /// Its music; without, whatever plays goes on.
    Callback<void()> music;
    /// Entering it keeps the battle's and the quest's return point, which any other area clears.
    bool keepsReturnPoint = false;
    /// The layout of the area's panel, for one that the scene's layout does not place: the scene makes it under its
    /// home area as it wakes, after the panels there, and takes its pages as it takes theirs.
    std::string layout;

    /// Registers an area: a constant in the feature's source file. A mode that another area took stops the game as it
    /// starts, naming both.
    struct Maker {
        explicit Maker(HomeArea area, std::source_location where = std::source_location::current());
    };
};

/// Every registered area, in the order of their modes.
std::span<const HomeArea> HomeAreas();
/// Null for a mode that no feature registered.
const HomeArea* FindHomeArea(TopSceneMode mode);
/// Makes the panels of the areas that name a layout, in their order, under the home scene's area.
void MakeAreaPanels(std::span<const HomeArea> areas, const Ref<SceneObject>& homeArea);

/// The scene's one `T`, the panel that an area's hooks work on: a page of the scene's host, among those that it found
/// as it woke. Anything else is found in the scene's objects, once, and kept while it lives.
template <class T>
Ref<T> AreaPanel() {
    if (PageNavigator::IsExist()) {
        if (const Ref<T> page = PageNavigator::Instance().FindPanel<T>()) {
            return page;
        }
    }
    static Ref<T> kept;
    if (!kept) {
        kept = Scenes::FindComponent<T>(Include::Inactive);
    }
    return kept;
}

} // namespace drevan
