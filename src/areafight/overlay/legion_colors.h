#pragma once

#include "ui/widgets/theme_color.h"

namespace drevan::AreaFight::Common {

/// The player's side in the pelm teal of the theme, the opponent's in its drevan violet.
inline constexpr ThemeColorName COLOR_ALLY{"pelm"};
inline constexpr ThemeColorName COLOR_ENEMY{"drevan"};
/// The invasion's two sides in the theme's colours, as every invasion screen shows them.
inline constexpr ThemeColorName COLOR_DREVAN{"drevan"};
inline constexpr ThemeColorName COLOR_HUMAN{"pelm"};

inline Color GetLegionColor(bool isMySide) {
    return isMySide ? COLOR_ALLY : COLOR_ENEMY;
}

} // namespace drevan::AreaFight::Common
