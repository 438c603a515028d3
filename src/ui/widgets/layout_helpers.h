#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

/// Snaps a rectangle to whole units. It is a tool for making layouts, and does nothing by itself during play.
class UIFix final : public Component {
public:
    /// Whichever of the two the fields ask for.
    void Fix();
    /// The position on a centred axis; otherwise the left and top edges.
    void FixPosition();
    /// The size on a centred axis; otherwise the right and bottom edges.
    void FixScale();

private:
    COMPONENT(UIFix, Component);
    bool _fixPosition = true;
    bool _fixScale = true;
};

/// Scales its object by its width over the preferred width of its size hint.
class Scaler final : public Component {
private:
    COMPONENT(Scaler, Component);
    void OnFrame() override;
};

/// Makes the texture of the raw image beside it tile.
class UIRepeat final : public Component {
private:
    COMPONENT(UIRepeat, Component);
    void OnCreate() override;
};

/// Counts as selectable, and does nothing when it is selected.
class CaretStick final : public Component, public SelectionListener {
private:
    COMPONENT(CaretStick, Component);
};

} // namespace drevan
