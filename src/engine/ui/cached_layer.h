#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Has its object and everything below it drawn into a picture of their own, made again only when something there
/// changes, and shows that picture in their place: for a busy part of a screen that stays as it is through most
/// frames, such as a card of many layers. It takes effect on an upright canvas drawn over the screen, for graphics
/// drawn with no material and no mask from pictures that are not render textures; anywhere else they are drawn as
/// usual. One inside another has no effect of its own. One that paints the whole screen opaque, such as home's
/// backdrop, has a picture of the screen's size to itself, made once it has stood still for a frame, which is copied
/// onto the screen rather than drawn.
class CachedLayer final : public Component {
public:
    /// An object below this one from which on the walk's graphics are drawn as usual, over the picture: the parts of
    /// the subtree that change from frame to frame, such as gauges, which would otherwise have it drawn anew each time.
    /// With none, the picture holds the whole subtree.
    Ref<SceneObject> until;

private:
    COMPONENT(CachedLayer, Component);
};

} // namespace drevan
