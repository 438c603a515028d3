/*
 * Lays children out along one main axis and aligns them across it. ClaimOf turns a child's
 * anchors, hint and fitter into a wanted length, and Measure, PlaceAlong and PlaceAcross work from
 * that same claim. Along the axis, spare room is shared out by growth, and a row that is too full
 * squeezes its elastic children; across it, children are placed independently of one another.
 */
#include "engine/ui/arrange/stack.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/fit_content.h"
#include "engine/ui/arrange/size_hint.h"

#include <algorithm>

namespace drevan {

SCHEMA(Stack, FIELDS(gap));
SCHEMA(Row);
SCHEMA(Column);

namespace {

/// What one child asks for on one axis.
struct Claim {
    UiRect* rect;
    bool pinned;
    bool hinted = false;
    /// The length is neither its own nor a hint's, so the stack may change it.
    bool elastic = false;
    float length = 0;
    float grow = 0;
};

// A hint or an active fitter decides the length first, then the rectangle's own size when its
// anchors meet, then its content. A child with none of these gets length 0 and, unless its hint
// gives a growth, a growth of 1, so that it takes spare room.
Claim ClaimOf(UiRect& rect, Axis axis) {
    Claim claim{&rect, rect.anchorMin()[axis] == rect.anchorMax()[axis]};
    const auto hint = rect.GetComponent<SizeHint>();
    const auto fit = rect.GetComponent<FitContent>();
    if (hint && hint->enabled()) {
        claim.hinted = hint->Measure(axis).has_value();
        claim.grow = hint->grow;
    }

    if (claim.hinted || (fit && fit->enabled() && fit->Fits(axis))) {
        claim.length = MeasureContent(rect.object(), axis).value_or(rect.size()[axis]);
        claim.length = fit && fit->enabled() ? fit->Limit(axis, claim.length) : claim.length;
    } else if (claim.pinned) {
        claim.length = rect.sizeDelta()[axis];
    } else {
        const auto content = MeasureContent(rect.object(), axis);
        claim.elastic = true;
        claim.length = content.value_or(0);
        claim.grow = content || claim.grow > 0 ? claim.grow : 1;
    }
    return claim;
}

} // namespace

void Stack::SetGap(float newGap) {
    gap = newGap;
    Invalidate();
}

std::optional<float> Stack::Measure(Axis axis) const {
    const auto members = Members();
    float length = 0;
    for (UiRect* member : members) {
        const float own = ClaimOf(*member, axis).length;
        length = axis == _mainAxis ? length + own : std::max(length, own);
    }
    if (axis == _mainAxis && !members.empty()) {
        length += gap * float(members.size() - 1);
    }
    return length + padding.total(axis);
}

void Stack::PlaceChildren(Axis axis) {
    axis == _mainAxis ? PlaceAlong() : PlaceAcross(axis);
}

void Stack::PlaceAlong() {
    std::vector<Claim> claims;
    // The loop takes off a length and a gap for each member, so one extra gap makes up for the
    // last, which has none after it.
    float spare = Room(_mainAxis) + gap;
    float growth = 0;
    float shrinkable = 0;
    for (UiRect* member : Members()) {
        Claim& claim = claims.emplace_back(ClaimOf(*member, _mainAxis));
        if (claim.grow > 0 && !claim.hinted) {
            claim.length = 0; // So that equal shares come out equal.
        }
        spare -= claim.length + gap;
        growth += claim.grow;
        shrinkable += claim.elastic ? claim.length : 0;
    }

    // Text can wrap or shrink to a narrower box, but only be cut by a lower one: just rows squeeze.
    const float squeeze = spare < 0 && shrinkable > 0 && _mainAxis == kAxisX ? std::min(1.0f, -spare / shrinkable) : 0;
    const float share = spare > 0 && growth > 0 ? spare / growth : 0;
    float offset = Lead(_mainAxis, spare + squeeze * shrinkable - share * growth);
    for (const Claim& claim : claims) {
        // With room for 100, a gap of 10 and two elastic claims of 80, spare is -70 and squeeze is
        // 70 / 160, so each gets 45, and 45 + 10 + 45 fills the room.
        const float length = claim.length * (claim.elastic ? 1 - squeeze : 1) + claim.grow * share;
        Put(*claim.rect, _mainAxis, offset, length, claim.pinned);
        offset += length + gap;
    }
}

void Stack::PlaceAcross(Axis axis) {
    const float room = Room(axis);
    for (UiRect* member : Members()) {
        const Claim claim = ClaimOf(*member, axis);
        const float length = claim.elastic ? room : claim.length;
        Put(*member, axis, Lead(axis, room - length), length, claim.pinned);
    }
}

} // namespace drevan
