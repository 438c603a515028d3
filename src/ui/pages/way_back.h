#pragma once

#include "engine/core/function_ref.h"
#include "ui/pages/screen_stack.h"

namespace drevan {

/// Where a page's back key leads, with the footer's button lit as the page opened, which the page may light again as
/// it goes back.
struct WayBackTo {
    /// A way back pushed by another screen lights nothing of its own.
    WayBackTo(TransitMode page, int litSlot = -1) : page(page), litSlot(litSlot) {}

    TransitMode page;
    /// The slot of the button, -1 for none.
    int litSlot;
};

/// Where the back key of a page leads that is no step of a flow: a feature's top, opened from a list, the map or a
/// banner. The page is a screen of the navigator's stack, entered with its way back, and it keeps it while it waits
/// there: a detour to a page of no screen (a party select, a unit's page) comes back to it, and so does one that
/// begins a flow of its own once announced with `LeaveForDetour` (the battle plan). A flow begun anywhere else drops
/// it, and the page opened again then chooses anew. A page that opens over any other (the menu) stands over the
/// flow that shows with `StandOver`, and keeps the flow waiting under it.
/// `docs/screens.md` shows a page that uses it.
class WayBack : public ScreenOf<WayBackTo> {
public:
    /// Where the back key leads now.
    TransitMode wayBack() const { return _wayBack.page; }
    /// Lights the footer's button again that was lit as the page opened: for a page that lights none of its own,
    /// going back to the page that it was opened from. Nothing without a footer.
    void RelightOpener() const;

    /// The page opens, and stands alone on the stack. Coming back from a detour announced with `LeaveForDetour` it
    /// keeps its way back; else `choose` gives it, from the one the page has while it is on the stack (`none` when it
    /// is not). Without a navigator the page keeps its way back itself.
    TransitMode OpenWayBack(FunctionRef<TransitMode(TransitMode kept)> choose);
    /// The page opens over whatever shows, the screens of a flow or a page of no screen, and its back key leads to
    /// `back`: the flow waits under it, and going back to its page takes this page off and lets the flow go on.
    /// Without a navigator the page keeps its way back itself.
    void StandOver(TransitMode back);
    /// The page is left for a detour that begins a flow of its own: the way back waits under that flow, and the page
    /// opened again keeps it. Nothing when the page is not on the stack.
    void LeaveForDetour();

    bool ShowsMode(TransitMode mode) const override { return mode == _page; }
    void OnEnter(const WayBackTo& back, Slide) override { _wayBack = back; }

protected:
    /// The page of `page`, whose back key leads to `none` until it is opened.
    WayBack(TransitMode page, TransitMode none) : _page(page), _none(none), _wayBack{none} {}

private:
    /// The way back to `page`, with the footer's button lit now.
    static WayBackTo LitNow(TransitMode page);

    TransitMode _page;
    TransitMode _none;
    WayBackTo _wayBack;
};

} // namespace drevan
