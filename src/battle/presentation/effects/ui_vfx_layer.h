/*
 * Gives the draw layer numbers and asset names for effects over the interface. Values without a
 * number count up from the one before, so BattleMainFrontOfUI and HomeBackOfUI are both 6, and
 * BattleSystemBackOfUI and HomeFrontOfUI are both 7: code that holds just the number cannot tell
 * them apart.
 */
#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// The draw layers of effects over the interface. Home and battle never show together, and share numbers.
ENUM(UIVFXLayer, BattleMain = 4, BattleMainBackOfUI, BattleMainFrontOfUI, BattleSystemBackOfUI, BattleSystemFrontOfUI,
     HomeBackOfUI = 6, HomeFrontOfUI, TapEffectUI = 12);

namespace UIVFXNames {

// In the Front and Back pairs the odd ending is the front and the even one after it the back.
inline constexpr auto Home_BuildUpSuccessFront = "eff_hm0301_01";
inline constexpr auto Home_BuildUpSuccessBack = "eff_hm0301_02";
inline constexpr auto Home_BuildUpGoodFront = "eff_hm0301_03";
inline constexpr auto Home_BuildUpGoodBack = "eff_hm0301_04";
inline constexpr auto Home_BuildUpPerfectFront = "eff_hm0301_05";
inline constexpr auto Home_BuildUpPerfectBack = "eff_hm0301_06";
inline constexpr auto Home_BuildUpOpenAbilityFront = "eff_hm0301_07";
inline constexpr auto Home_BuildUpOpenAbilityBack = "eff_hm0301_08";
inline constexpr auto Home_BuildUpLimitBreakFront = "eff_hm0301_09";
inline constexpr auto Home_BuildUpLimitBreakBack = "eff_hm0301_10";
inline constexpr auto Home_BuildUpResonanceFront = "eff_hm0303_01";
inline constexpr auto Home_BuildUpResonanceBack = "eff_hm0303_02";
inline constexpr auto Home_BuildUpResonanceToggle = "eff_hm0303_03";
inline constexpr auto Home_FrameReleaseFront = "eff_hm0302_01";
inline constexpr auto Home_FrameReleaseBack = "eff_hm0302_02";
inline constexpr auto Home_OpenAttachmentFrame = "eff_hm_bp_wbp01_02";

} // namespace UIVFXNames

namespace BuildInUIVFXNames {

// TapEffectManager asks UIVFXManager for this name, so a template must be registered under exactly
// this string for the tap effect to appear.
inline constexpr auto Tap_Effect = "eff_hm0101_01";

} // namespace BuildInUIVFXNames

} // namespace drevan
