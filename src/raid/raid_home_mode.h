#pragma once

namespace drevan {

/// The raid boss's top as a mode of the quest hub, as the hub and the scene ask after it.
struct RaidHomeMode {
    /// Whether the quest hub shows the raid's top, or a party selection (or its unit catalogue) entered from it.
    static bool IsRadeScene();
    /// The hub top's door into the raid: the top asks for its data again as it opens.
    static void OnClickOpenRaidBoss();
};

} // namespace drevan
