#pragma once

#include "ui/lists/infinite_scroll_base.h"

#include <algorithm>

namespace drevan {

/// What a list of one item a page needs to turn exactly one page for each drag that comes to rest further than a
/// distance, and back to its page for a shorter one. Call `Frame` after the list's own per-frame update.
struct PageSnap {
    using ScrollMode = InfiniteScrollBase::ScrollMode;

    /// Rests on `index`, at the list's present position.
    void Reset(const InfiniteScrollBase& list, int index) {
        restIndex = index;
        restPos = Forward(list.anchoredPosition());
    }

    void Frame(InfiniteScrollBase& list, int pageCount, float distance) {
        Snap(list, pageCount, distance);
        before = list.mode();
    }

    ScrollMode before = ScrollMode::Wait;
    /// The page the list rested on before the present drag.
    int restIndex = 0;
    float restPos = 0;

private:
    void Snap(InfiniteScrollBase& list, int pageCount, float distance) {
        if (pageCount == 0 || list.mode() != ScrollMode::Wait) {
            return;
        }
        // A glide that another caller started (the page's arrows) moves the rest along, or the next drag would be
        // measured from the page the list rested on before it.
        if (before == ScrollMode::AutoMove) {
            return Reset(list, list.GetPageIndex());
        }
        if (before != ScrollMode::DragMove && before != ScrollMode::DragEnd) {
            return;
        }
        const float delta = Forward(list.anchoredPosition()) - restPos;
        const int pageIndex = list.GetPageIndex();
        if (delta > distance) {
            restIndex = restIndex == pageIndex ? std::min(restIndex + 1, pageCount - 1) : pageIndex;
        } else if (delta < -distance) {
            restIndex = restIndex == pageIndex ? std::max(restIndex - 1, 0) : pageIndex;
        }
        list.MoveItemForIndex(restIndex, false);
        restPos = Forward(list.destPosition());
    }

    /// How far the content stands on from the first page. Signed: a drag back past the first page, which the list
    /// lets the content follow for a while, measures as a drag back, not as one on.
    static float Forward(float anchoredPosition) { return -anchoredPosition; }
};

} // namespace drevan
