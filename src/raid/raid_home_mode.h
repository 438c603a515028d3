#pragma once

namespace drevan {

/// The raid boss's top as a mode of the quest hub, as the hub and the scene ask after it.
struct RaidHomeMode {
    /// Whether the quest hub shows the raid's top, or a party selection (or its unit catalogue) entered from it.
    static bool IsRadeScene();
};

} // namespace drevan
