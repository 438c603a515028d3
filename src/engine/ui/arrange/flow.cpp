/*
 * Holds what rows, columns and grids share: choosing the children that take part, finding the room
 * inside the padding, dividing spare room by alignment, and writing a child's anchors and
 * position. Offsets run from the left or top edge, and `Put` turns them into coordinates that grow
 * upwards.
 */
#include "engine/ui/arrange/flow.h"

#include "engine/core/strings.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/size_hint.h"

namespace drevan {

SCHEMA(Padding, FIELDS(top, right, bottom, left));
SCHEMA(Flow, FIELDS(padding, align));

bool Padding::ParseShortForm(std::string_view text, Padding& padding) {
    std::vector<float> parts;
    for (const auto& word : Split(text, " ")) {
        if (const auto number = ParseFloat(word)) {
            parts.push_back(*number);
        } else if (!word.empty()) {
            return false;
        }
    }
    const size_t count = parts.size();
    if (count != 1 && count != 2 && count != 4) {
        return false;
    }
    // The modulo repeats short forms: "4 8" gives top 4, right 8, bottom 4, left 8.
    padding = {parts[0], parts[1 % count], parts[2 % count], parts[3 % count]};
    return true;
}

bool JoinsFlow(SceneObject& object) {
    const auto hint = object.GetComponent<SizeHint>();
    return object.active() && object.rect() && !(hint && hint->enabled() && hint->floating);
}

void Flow::SetPadding(const Padding& newPadding) {
    padding = newPadding;
    Invalidate();
}

std::vector<UiRect*> Flow::Members() const {
    std::vector<UiRect*> members;
    for (const auto& child : object().childList()) {
        if (JoinsFlow(*child) && !child->doomed()) {
            members.push_back(child->rect().get());
        }
    }
    return members;
}

float Flow::Room(Axis axis) const {
    return object().rect()->size()[axis] - padding.total(axis);
}

float Flow::Lead(Axis axis, float spare) const {
    // The enum runs in rows of three: `Right` is 5, so 5 % 3 = 2 puts all spare width before the
    // children, and 5 / 3 = 1 half the spare height.
    const int step = axis == kAxisX ? int(align) % 3 : int(align) / 3;
    return spare * float(step) / 2;
}

void Flow::Put(UiRect& child, Axis axis, float offset, float length, bool pinned) const {
    Vec2 anchorMin = child.anchorMin();
    Vec2 anchorMax = child.anchorMax();
    Vec2 position = child.anchoredPosition();
    Vec2 sizeDelta = child.sizeDelta();

    const float whole = object().rect()->size()[axis];
    const float distance = padding.start(axis) + offset;
    const float startAnchor = axis == kAxisX ? 0 : 1;
    anchorMin[axis] = pinned ? startAnchor : 0;
    anchorMax[axis] = pinned ? startAnchor : 1;
    sizeDelta[axis] = pinned ? length : length - whole;
    // In a height of 100, distance 10 and length 30 give a lower edge of 60 when stretched,
    // measured from the bottom, or -40 when pinned, measured from the top.
    const float lowerEdge = axis == kAxisX ? distance : (pinned ? 0 : whole) - distance - length;
    position[axis] = lowerEdge + sizeDelta[axis] * child.pivot()[axis];

    if (anchorMin != child.anchorMin() || anchorMax != child.anchorMax() || position != child.anchoredPosition() ||
        sizeDelta != child.sizeDelta()) {
        child.Place(anchorMin, anchorMax, child.pivot(), position, sizeDelta);
    }
}

} // namespace drevan
