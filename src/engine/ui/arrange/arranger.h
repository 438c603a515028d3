#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace drevan {

/// Indexes a `Vec2`.
enum Axis { kAxisX = 0, kAxisY = 1 };

/// Base of the components that size or place rectangles by rule. They run in the layout phase of a frame in which
/// something they depend on has changed: first all widths, then all heights. Disabling one leaves things as they are.
class Arranger : public Component {
public:
    /// The length that the content of this object calls for.
    virtual std::optional<float> Measure(Axis axis) const { return std::nullopt; }
    /// Sizes the object itself; it runs before any `PlaceChildren` on the same object.
    virtual void SizeSelf(Axis axis) {}
    virtual void PlaceChildren(Axis axis) {}
    virtual bool placesChildren() const { return false; }

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnDataChanged() override { Invalidate(); }
    void OnRectResized() override { Invalidate(); }

    /// Call it after writing a field.
    void Invalidate();

private:
    COMPONENT(Arranger, Component);
};

/// Tells whatever arranges the object that the size it would like has changed.
void InvalidateArrangement(SceneObject& object);

/// Does now what the layout phase would, for when code needs sizes and positions at once.
void ArrangeNow();

/// What the object's content calls for: its size hint, else its row, column or grid, else its text or picture.
std::optional<float> MeasureContent(SceneObject& object, Axis axis);

} // namespace drevan
