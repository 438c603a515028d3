#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "shell/easing.h"

namespace drevan {

class ClipRect;
class RawImage;

/// Tints, fades and crops the image that shows the field, at once or over fixed steps. A plain `Set...` cancels the
/// easing of its kind, and a `Set...Direct` does not.
class ScreenEffect final : public Component {
public:
    // In the image's own units, 750 by 1624. Only the size counts: the crop stays in the middle.
    static constexpr Rect FullOpenRect{-437, 0, 1624, 1624};
    static constexpr Rect FullCloseRect{375, 812, 0, 0};
    static constexpr Rect CinemaScopeRect{-437, 314, 1624, 1055};

    void SetScreenColor(Color color);
    void SetScreenColorDirect(Color color);
    void SetScreenColorEasing(Color srcColor, Color dstColor, EasingType easingType, int easingFrame);

    /// At 0 the picture shows, and at 1 the colour.
    void SetFade(Color color, float fade);
    void SetFadeDirect(Color color, float fade);
    void SetFadeEasing(Color color, float src, float dst, EasingType easingType, int easingFrame);
    /// It waits while a fade of the other kind runs.
    void SetFadeEasing(Color color, Curve animationCurve, int easingFrame);

    void SetRectMask(Rect rect);
    void SetRectMaskDirect(Rect rect);
    void SetRectMaskEasing(Rect srcRect, Rect dstRect, EasingType easingType, int easingFrame);

private:
    COMPONENT(ScreenEffect, Component);

    /// A running change, whose `show` is given the eased share of it that is done.
    struct EasingStat {
        Callback<void(float)> show;
        EasingType easingType = EasingType::Linear;
        int easingFrame = 0;
        int frame = 0;

        /// False when none runs.
        bool Step();
    };

    void OnCreate() override;
    void OnFixedStep() override;
    /// The image is sized anew when the window is: the crop is cut again to what it now covers.
    void OnLateFrame() override;

    Ref<ClipRect> rectMaskScreen;
    Ref<RawImage> rawImageScreen;
    Color fadeColor;
    EasingStat colorEasingStat;
    EasingStat fadeEasingStat;
    EasingStat fadeAnimationCurveStat;
    EasingStat rectMaskEasingStat;
    /// The crop last asked for, and the size of the image it was cut to.
    Rect rectMask = FullOpenRect;
    std::optional<Vec2> rectMaskCutFor;
};

} // namespace drevan
