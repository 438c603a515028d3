#pragma once

#include "engine/core/callback.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/page_footer.h"

#include <source_location>
#include <span>
#include <string>
#include <vector>

namespace drevan {

/// A big button of the home footer, declared by the feature whose area it opens with a constant `FooterEntry::Maker`
/// in that feature's own source. The footer makes one button for each entry, left to right in slot order, and wires
/// it from the entry alone.
struct FooterEntry {
    /// The button's place in the bar, from 0 at the left; the slots of the entries run from 0 with no gap.
    int slot = 0;
    /// The top area that the button stands for: the one that it opens without an action of its own, and whose
    /// button the pages light and start (`SetScrollPos`, `ButtonCallbackStart`).
    TopSceneMode mode = TopSceneMode::HomeTop;
    std::string icon;
    /// The text key of its label.
    std::string key;
    /// A layout of the feature's own that is made for the button in place of the bar's template, for a button that
    /// carries more than the common look (the party's strip); its root is a `FooterButton`. Empty for the template.
    std::string layout;
    /// The messages on its badge, from the player data; none without.
    Callback<std::vector<FooterCampaignData>()> campaign;
    /// Whether this scene holds what the button opens; one that does not is greyed out. Without, whether the scene
    /// holds the button's area.
    Callback<bool()> available;
    /// The tap's own action; without, the button's area opens (`PageNavigator::ChangeTopMode`).
    Callback<void()> open;
    /// The swipe sound plays before the action, for an action that plays none of its own.
    bool swipe = false;
    /// The button marks itself after the action; the home button is marked by the page it leads to.
    bool selects = true;
    /// A tap hides the header's scrolling notice.
    bool hidesNotice = false;
    /// Where the entry is declared, which its `Maker` fills in: the messages that refuse it name the place.
    std::source_location where;

    /// Registers an entry: a constant in the feature's source file. A slot or an area that another entry took stops the
    /// game as it starts, naming both; so does a gap in the slots (`RequireFooterSlotsInOrder`).
    struct Maker {
        explicit Maker(FooterEntry entry, std::source_location where = std::source_location::current());
    };
};

/// Every registered entry, in slot order.
std::span<const FooterEntry> FooterEntries();
/// Throws, naming the entries on either side of it, when entries in slot order leave a slot out or take one twice.
/// The game asks it of the registered entries as it starts, once every feature has declared its own.
void RequireFooterSlotsInOrder(std::span<const FooterEntry> entries);
/// The slot of the entry that stands for that area, or -1 when no button does.
int FooterSlotOf(std::span<const FooterEntry> entries, TopSceneMode mode);

} // namespace drevan
