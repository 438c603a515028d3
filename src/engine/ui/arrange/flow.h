#pragma once

#include "engine/ui/arrange/arranger.h"

namespace drevan {

class UiRect;

/// Distances inwards from the four edges of a rectangle.
struct Padding {
    float top = 0, right = 0, bottom = 0, left = 0;

    /// "all", "vertical horizontal" or "top right bottom left".
    static bool ParseShortForm(std::string_view text, Padding& padding);

    float start(Axis axis) const { return axis == kAxisX ? left : top; }
    float total(Axis axis) const { return axis == kAxisX ? left + right : top + bottom; }

    RECORD(Padding);
};

/// Base of rows, columns and grids, which place their active children in order from the top left.
class Flow : public Arranger {
public:
    NESTED_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

    Padding padding;
    /// Where the children go when they leave room.
    Align align = Align::TopLeft;

    void SetPadding(const Padding& newPadding);

    bool placesChildren() const override { return true; }
    void OnChildrenChanged() override { Invalidate(); }
    void OnChildResized() override { Invalidate(); }

protected:
    std::vector<UiRect*> Members() const;
    /// The object's own length less the padding.
    float Room(Axis axis) const;
    /// How much of `spare` room goes before the children.
    float Lead(Axis axis, float spare) const;
    /// `offset` is from the padded left or top edge. A pinned child is anchored there; a stretched one stays stretched.
    void Put(UiRect& child, Axis axis, float offset, float length, bool pinned) const;

private:
    COMPONENT(Flow, Arranger);
};

/// Whether a row, column or grid above would place this object.
bool JoinsFlow(SceneObject& object);

} // namespace drevan
