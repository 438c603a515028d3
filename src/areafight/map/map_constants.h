#pragma once

#include "areafight/map/ivector2.h"
#include "engine/core/enum.h"

/// The field of an area fight: square cells seen from above, with x along the columns and y down the rows.
namespace drevan::AreaFight::Global::Map {

inline constexpr int NUM_MAPCHIP_X = 10;
inline constexpr int NUM_MAPCHIP_Y = 13;
// The part in which one side forms up.
inline constexpr int NUM_FORMATION_MAPCHIP_X = 10;
inline constexpr int NUM_FORMATION_MAPCHIP_Y = 5;
// In field units.
inline constexpr int SIZE_MAPCELL = 74;
inline constexpr int HSIZE_MAPCELL = SIZE_MAPCELL / 2;
/// The longest step of a move between two tests for collisions.
inline constexpr int DIV_MOVEMENT = 24;

ENUM(Chip, Floor, Wall, Outer, DeployFloor = 16, DeployFloor1, DeployFloor2, DeployFloor3, DeployFloor4, DeployFloor5,
     DeployFloor6, Enter = 24, Enter1, Enter2, Enter3, Enter4, Enter5, Enter6, Max);
ENUM(Attr, None, Throne, Max);
ENUM(ClearCond, DestroyLeader, Max);
ENUM(DefeatCond, DestroyLeader, Max);

/// What crossing a cell costs on top of the distance, by its `Attr`.
inline constexpr std::array CostAttr = {0, 5};

constexpr int GetMapCost(Attr attr) {
    return CostAttr[std::clamp(int(attr), 0, int(CostAttr.size()) - 1)];
}

/// The middle of a cell.
inline Vec2 ToPosition(IVector2 cell) {
    return Vec2(cell * SIZE_MAPCELL + IVector2::one * HSIZE_MAPCELL);
}

inline IVector2 ToIntPosition(Vec2 position) {
    return {FloorToInt(position.x / SIZE_MAPCELL), FloorToInt(position.y / SIZE_MAPCELL)};
}

} // namespace drevan::AreaFight::Global::Map

namespace drevan::AreaFight::ChipExtension {

/// Only a wall stops a legion; the map's edge does not.
constexpr bool IsMovableChip(Global::Map::Chip chip) {
    return chip != Global::Map::Chip::Wall;
}

constexpr bool IsDismovableChip(Global::Map::Chip chip) {
    return !IsMovableChip(chip);
}

} // namespace drevan::AreaFight::ChipExtension

namespace drevan::AreaFight::AttrExtension {

/// A cell that costs more to cross, which a straight walk may not pass through.
constexpr bool IsHeavyMoveAttr(Global::Map::Attr attr) {
    return Global::Map::GetMapCost(attr) > 0;
}

} // namespace drevan::AreaFight::AttrExtension
