/*
 * Measures the travel from where the drag began and reports its direction once it passes the
 * threshold. The start point stays put during a drag, so the swipe modes can report on every drag
 * event, and once more at the end.
 */
#include "ui/input/swipe_flick_manager.h"

namespace drevan {

SCHEMA(SwipeFlickManager, FIELDS(_modeType, _direction));

void SwipeFlickManager::SetData(ModeType mode, int direction, Callback<void(DirectionType, Vec2)> callback) {
    _modeType = mode;
    _direction = direction;
    _onPerceived = mode > ModeType::None && mode < ModeType::Max ? std::move(callback) : nullptr;
}

void SwipeFlickManager::OnDrag(PointerEvent& event) {
    if (_modeType == ModeType::Swipe || _modeType == ModeType::FourDirectionSwipe) {
        Perceive(event.position);
    }
}

SwipeFlickManager::DirectionType SwipeFlickManager::DirectionOf(Vec2 travel) const {
    using enum DirectionType;
    constexpr DirectionType kByRowAndColumn[3][3] = {
        {LowerLeft, Bottom, LowerRight},
        {Left, None, Right},
        {UpperLeft, Top, UpperRight},
    };
    const Vec2 length = glm::abs(travel);
    if (length.x == length.y) {
        return None;
    }
    // Drops the shorter component: at a threshold of 30, a travel of (50, -40) reads as `Right`,
    // where eight directions give `LowerRight`.
    if (_modeType == ModeType::FourDirectionSwipe || _modeType == ModeType::FourDirectionFlick) {
        (length.x > length.y ? travel.y : travel.x) = 0;
    }
    // Gives the table index: 0 below the negative threshold, 1 between, 2 above. Rows therefore
    // run from bottom to top.
    const auto side = [threshold = float(_direction)](float d) { return d > threshold ? 2 : d < -threshold ? 0 : 1; };
    return kByRowAndColumn[side(travel.y)][side(travel.x)];
}

void SwipeFlickManager::Perceive(Vec2 endPos) {
    const DirectionType found = DirectionOf(endPos - _startPos);
    if (_modeType != ModeType::None && found != DirectionType::None) {
        _directionType = found;
        _onPerceived(found, endPos);
    }
}

} // namespace drevan
