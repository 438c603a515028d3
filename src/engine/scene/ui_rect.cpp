/*
 * Turns anchors, pivot, anchored position and size delta into the object's local position and its
 * bounds around the pivot. The setters end in Place, which stores the five values and calls
 * Refresh. Refresh measures the parent's rectangle through AnchorBox, and when the bounds change
 * it refreshes the children's rectangles before it notifies this object and then the parent.
 */
#include "engine/scene/ui_rect.h"

namespace drevan {

SCHEMA(UiRect, FIELDS(_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta));

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Place(min, max, _pivot, _anchoredPosition, _sizeDelta);
}

void UiRect::SetPivot(Vec2 pivot) {
    Place(_anchorMin, _anchorMax, pivot, _anchoredPosition, _sizeDelta);
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Place(_anchorMin, _anchorMax, _pivot, position, _sizeDelta);
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    Place(_anchorMin, _anchorMax, _pivot, _anchoredPosition, sizeDelta);
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets 10 and 110 with pivot 0.5 give position 60 and size delta 100; offsetMin() leads
    // back to 60 - 50 = 10.
    Place(_anchorMin, _anchorMax, _pivot, min + (max - min) * _pivot, max - min);
}

void UiRect::SetSize(Vec2 size) {
    // With anchors 0..1 in a parent 800 wide, a width of 300 is stored as a size delta of -500.
    SetSizeDelta(size - AnchorBox().size());
}

void UiRect::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    Refresh();
}

std::array<Vec3, 4> UiRect::LocalCorners() const {
    const Vec2 low = _bounds.min();
    const Vec2 high = _bounds.max();
    return {Vec3(low, 0), Vec3(low.x, high.y, 0), Vec3(high, 0), Vec3(high.x, low.y, 0)};
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    std::array<Vec3, 4> corners = LocalCorners();
    for (Vec3& corner : corners) {
        corner = object().LocalToWorld(corner);
    }
    return corners;
}

Rect UiRect::AnchorBox() const {
    const SceneObject* parent = object()._parent;
    const Rect outer = parent && parent->_rect ? parent->_rect->_bounds : Rect();
    const Vec2 corner = outer.min() + outer.size() * _anchorMin;
    const Vec2 size = outer.size() * (_anchorMax - _anchorMin);
    return {corner.x, corner.y, size.x, size.y};
}

void UiRect::Refresh() {
    SceneObject& self = object();
    const Rect box = AnchorBox();
    const Vec3 position(box.min() + box.size() * _pivot + _anchoredPosition, self._localPosition.z);
    if (std::exchange(self._localPosition, position) != position) {
        self.InvalidatePlacement();
        self.MarkChanged();
    }

    const Vec2 size = box.size() + _sizeDelta;
    const Rect bounds{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    // Children are placed by these bounds alone, so a mere move ends here.
    if (std::exchange(_bounds, bounds) == bounds) {
        return;
    }
    self.MarkChanged();
    for (size_t i = 0; i < self._children.size(); ++i) { // by index: a hook may change the list
        if (UiRect* inner = self._children[i]->_rect) {
            inner->Refresh();
        }
    }
    self.Notify(&Component::OnRectResized);
    if (self._parent) {
        self._parent->Notify(&Component::OnChildResized);
    }
}

void UiRect::FollowLocalPosition() {
    const Rect box = AnchorBox();
    // Refresh's position formula solved for the anchored position, so that the next Refresh
    // arrives at the same local position.
    _anchoredPosition = Vec2(object()._localPosition) - (box.min() + box.size() * _pivot);
}

} // namespace drevan
