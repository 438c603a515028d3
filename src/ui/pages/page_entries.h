#pragma once

#include "engine/core/callback.h"
#include "ui/pages/transit_mode.h"

#include <optional>

namespace drevan {

struct AchievementInfo;

/// A page of the home scene as its feature declares it, with a constant `PageEntry::Maker` in its own source: how a
/// link or a goal reaches it, whether a new day sends the player back to the title on the way in or out, and whether
/// the header's buttons rest while it is shown.
struct PageEntry {
    TransitMode page = transit::Transit_None;
    /// A link's or a banner's jump here, with the number that followed the page's name; a page without it cannot be
    /// jumped to.
    Callback<void(std::optional<int> argument)> jump;
    /// A goal's way here; without it, the host just shows the page.
    Callback<void(const AchievementInfo& goal)> reach;
    /// The day's login bonus is asked for before the page is shown.
    bool checksDateOnEntering = false;
    /// The day's login bonus is asked for before any other page is shown after this one.
    bool checksDateOnLeaving = false;
    /// The header's buttons take no tap while this page is shown (`UserInfo::IsEnableClickHeaderButton`).
    bool headerButtonsOff = false;

    /// Registers a page: a constant in the feature's source file.
    struct Maker {
        explicit Maker(PageEntry entry);
    };
};

/// Null for a page that no feature declared: it cannot be jumped to, a goal's way to it just shows it, and it asks
/// for no login bonus.
const PageEntry* FindPage(TransitMode page);

} // namespace drevan
