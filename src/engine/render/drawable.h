#pragma once

#include "engine/render/draw_stage.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace drevan {

class Camera;
class Painter;

/// A component that puts something on screen while it is enabled and active. Its functions are called only when a
/// frame is really drawn, which with no window is never, so they must not change the state of the game.
class Drawable : public Component {
public:
    /// Whether it takes part in a stage; a mesh with several materials may take part in more than one.
    virtual bool DrawsIn(DrawStage stage) const { return stage == DrawStage::Blended; }
    /// By default: whether the camera's layer mask has this object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    virtual int sortOrder() const { return 0; }
    /// The world point whose distance from the camera sorts it; by default the object's position.
    virtual Vec3 sortPoint() const;
    /// Once a drawn frame, before any camera: the place to fill textures of its own.
    virtual void PrepareToDraw(Painter&) {}
    /// After `PrepareToDraw`, for an overlay: whether it paints every pixel of the screen opaque, so that nothing
    /// drawn on the screen before it shows.
    virtual bool CoversScreen() const { return false; }
    virtual void Draw(Painter& painter, DrawStage stage) = 0;

private:
    COMPONENT(Drawable, Component);
    RosterEntry<Drawable> _entry{*this};
};

} // namespace drevan
