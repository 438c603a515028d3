#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Gives an object a rectangle, placed in its parent's. y runs up.
///
/// The anchors mark a box in the parent (0..1 on each axis). The size is that box's plus `sizeDelta`, and
/// `anchoredPosition` leads from the pivot's place in that box to the pivot, which is the object's position.
/// Every change shows at once in the positions and sizes of the whole tree.
class UiRect final : public Component {
public:
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    /// All of the above in one step.
    void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

    /// From the anchor box's lower left corner to this rectangle's; and the same for the upper right.
    Vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, offsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(offsetMin(), max); }
    /// Covers the parent.
    void Fill() { Place(Vec2(0), Vec2(1), _pivot, Vec2(0), Vec2(0)); }

    Vec2 size() const { return _bounds.size(); }
    float width() const { return _bounds.width; }
    float height() const { return _bounds.height; }
    /// Sets the real size, whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, height()}); }
    void SetHeight(float height) { SetSize({width(), height}); }

    /// The rectangle in the object's own space, where the pivot is (0, 0).
    const Rect& bounds() const { return _bounds; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    void OnDataChanged() override { Refresh(); }

private:
    COMPONENT(UiRect, Component);
    friend class SceneObject;
    friend class World;

    Rect AnchorBox() const;
    void Refresh();
    void FollowLocalPosition();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    Rect _bounds;
};

} // namespace drevan
