/*
 * Steps a scroll manager one page left or right without passing either end; CanTurn guards Turn,
 * so without a manager or with fewer than two contents a turn does nothing.
 */
#include "ui/lists/page_move_button_controller.h"

#include "ui/lists/scroll_manager.h"

namespace drevan {

SCHEMA(PageMoveButtonController, FIELDS(_leftButtonObj, _rightButtonObj), OPTIONAL_FIELDS(_scrollManager),
       HANDLERS(OnClickLeftScrollButton, OnClickRightScrollButton));

bool PageMoveButtonController::CanTurn(int way) const {
    const int count = _scrollManager ? int(_scrollManager->contentsLists().size()) : 0;
    // With 3 contents, page 2 passes only for a negative way.
    return count > 1 && (way < 0 ? _scrollManager->GetPageIndex() > 0 : _scrollManager->GetPageIndex() < count - 1);
}

void PageMoveButtonController::Turn(int way) {
    if (CanTurn(way)) {
        _scrollManager->ScrollTo(_scrollManager->GetPageIndex() + way, false);
    }
}

void PageMoveButtonController::Show(bool left, bool right) {
    _leftButtonObj->SetActive(left);
    _rightButtonObj->SetActive(right);
}

} // namespace drevan
