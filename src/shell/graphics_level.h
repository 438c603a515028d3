#pragma once

#include "engine/core/enum.h"

/// The player's one graphics setting, and the switches that follow from it.
namespace drevan::GraphicsLevel {

ENUM(GraphicType, LowQuality = -100, HighQuality = 0, Best = 100);
using enum GraphicType;

GraphicType level();
/// Saved at once, when it differs.
void SetLevel(GraphicType level);

inline bool IsBloom() {
    return level() == Best;
}
inline bool IsConcentrate() {
    return level() == Best;
}
inline bool IsProjectorShadow() {
    return level() == Best;
}
inline bool IsPortrait2DEffect() {
    return level() >= HighQuality;
}
inline bool IsMapGridEffect() {
    return level() >= HighQuality;
}
/// On at none of the three levels.
inline bool IsChromaticAberration() {
    return level() < LowQuality;
}

/// The height of the battle's render target.
int BattleTargetHeight();
/// How many ward animations may play at once.
int GetInvasionWardLivly();

} // namespace drevan::GraphicsLevel
