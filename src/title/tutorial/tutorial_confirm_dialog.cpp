/*
 * Fills a dialog of two choices with its texts and keeps an action for each button.
 */
#include "title/tutorial/tutorial_confirm_dialog.h"

#include "data/text/localize.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(TutorialConfirmDialog, FIELDS(titleText, infoText, leftButtonText, rightButtonText),
       HANDLERS(RightButton, LeftButton));

void TutorialConfirmDialog::CreateDialog(const std::string& title, const std::string& message,
                                         Callback<void()> onRightClick, Callback<void()> onLeftClick) {
    // Both actions are replaced before the dialog opens, so a press cannot run one left over from
    // an earlier question.
    _rightButtonCallback = std::move(onRightClick);
    _leftButtonCallback = std::move(onLeftClick);
    leftButtonText->SetText(Localize("HO_BTN_02"));
    rightButtonText->SetText(Localize("HO_BTN_01"));
    Open();
    titleText->SetText(title);
    infoText->SetText(message);
}

} // namespace drevan
