#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <optional>

namespace drevan {

class Camera;
class SceneObject;

/// The part of every canvas that any screen shows.
inline constexpr Vec2 kReferenceCanvas{750, 1334};

/// What effects and productions need of a running battle. The battle controller implements it.
class BattleView {
public:
    struct Roots {
        /// `damageNumbers` and `statusDisplays` are rectangles of the reference size in the middle of the screen.
        Ref<SceneObject> damageNumbers;
        Ref<SceneObject> statusDisplays;
        /// These two cover the screen.
        Ref<SceneObject> skillNames;
        Ref<SceneObject> productions;
        Ref<Camera> cameraUI;
    };

    virtual ~BattleView() = default;

    virtual Roots effectRoots() const = 0;
    /// From the lower left corner of the reference canvas; z is the depth in the view.
    virtual Vec3 GetCanvasPosition(Vec3 point) const = 0;
    virtual bool isFrontOfView(float depth) const = 0;
    /// Where the chain of hits stands while it is shown, on the canvas of `GetCanvasPosition`: numbers keep clear of
    /// it.
    virtual std::optional<Rect> ChainCounterPlace() const { return std::nullopt; }
};

} // namespace drevan
