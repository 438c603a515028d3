#pragma once

#include "engine/core/enum.h"

#include <array>

namespace drevan {

/// A place in a party: the front row, then the back row.
ENUM(PartyPosType, None, Leader, Left, Right, SubLeader, SubLeft, SubRight, Max, Start = Leader, End = SubRight,
     Count = 6);

/// One of the two supporters of an area-fight leader.
ENUM(SupportPosType, None, Left, Right);

inline constexpr std::array kPartyPositions = {PartyPosType::Leader,    PartyPosType::Left,    PartyPosType::Right,
                                               PartyPosType::SubLeader, PartyPosType::SubLeft, PartyPosType::SubRight};

/// The server numbers the places from 1, column by column.
inline constexpr std::array kServerPartyPositions = {PartyPosType::Leader, PartyPosType::SubLeader,
                                                     PartyPosType::Left,   PartyPosType::SubLeft,
                                                     PartyPosType::Right,  PartyPosType::SubRight};

constexpr bool IsActivePos(int posIndex) {
    return posIndex >= int(PartyPosType::Start) && posIndex <= int(PartyPosType::End);
}
constexpr bool IsActivePos(PartyPosType pos) {
    return IsActivePos(int(pos));
}
constexpr bool IsFront(PartyPosType pos) {
    return pos >= PartyPosType::Leader && pos <= PartyPosType::Right;
}
/// True of `None` too.
constexpr bool IsBack(PartyPosType pos) {
    return !IsFront(pos);
}

// These answer `None` for what is not one of the six places.

constexpr PartyPosType GetFrontPosType(PartyPosType pos) {
    return IsActivePos(pos) ? kPartyPositions[(int(pos) - 1) % 3] : PartyPosType::None;
}
constexpr PartyPosType GetBackPosType(PartyPosType pos) {
    return IsActivePos(pos) ? kPartyPositions[(int(pos) - 1) % 3 + 3] : PartyPosType::None;
}
constexpr PartyPosType FromServerPosition(int positionId) {
    return IsActivePos(positionId) ? kServerPartyPositions[positionId - 1] : PartyPosType::None;
}

} // namespace drevan
