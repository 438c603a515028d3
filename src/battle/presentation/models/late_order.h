#pragma once

/// After the frame's animation a unit is placed, then its weapons follow its bones, then the loose parts swing.
/// All that comes before the cameras and effects that look at it.
namespace drevan::LateOrder {

inline constexpr int kActor = -30;
inline constexpr int kWeapon = -20;
inline constexpr int kSprings = -10;

} // namespace drevan::LateOrder
