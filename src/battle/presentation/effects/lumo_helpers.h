#pragma once

#include "engine/effects/lumo_instance.h"

namespace drevan {

/// Keeps the effect beside it unseen and still for some fixed steps, then removes itself.
class LumoDelay final : public Component {
public:
    int delayFrame = 0;

private:
    COMPONENT(LumoDelay, Component);
    void OnEnable() override { Show(0); }
    void OnFixedStep() override;
    void Show(float share);
};

/// The scale at which an effect made for a canvas of 750 by 1334 fits another.
namespace LumoClampScreen {

/// `Expand`: grows with a wider canvas. `Shrink`: keeps its size in canvas units on a taller one.
ENUM(MatchMode, Expand = 1, Shrink, All);
using enum MatchMode;

inline bool IsMatchMode(MatchMode mode, MatchMode comp) {
    return (int(mode) & int(comp)) != 0;
}
float Clamp(const Rect& rect, MatchMode mode);
float Clamp(const UiRect& rectTransform, MatchMode mode);

} // namespace LumoClampScreen

} // namespace drevan
