#pragma once

namespace drevan {

/// The raid boss's top as a mode of the quest hub, as the hub and the scene ask after it.
struct RaidHomeMode {
    /// Whether the quest hub shows the raid's top, or a party selection (or its unit catalogue) entered from it.
    static bool IsRadeScene();
    /// The hub top's door into the raid: the top asks for its data again as it opens.
    static void OnClickOpenRaidBoss();
    /// The top's party edit: a save shows the party page again. Both it and the battle's party lead back to the top.
    static void OnClickRaidPartyEditButton();
    /// The top's battle start: the party, then the battle once it is saved, or the top after a save that started none.
    static void RaidPartySelect();
};

} // namespace drevan
