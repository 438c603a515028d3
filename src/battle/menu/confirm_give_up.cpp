/*
 * Shows the give-up question with the drops won so far and passes the answer to the callbacks
 * given to SetData, which has to run before the buttons can do anything.
 */
#include "battle/menu/confirm_give_up.h"

#include "battle/drops/session_setting.h"
#include "battle/menu/drop_icons.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(ConfirmGiveUp, FIELDS(giveUpText, _materialIconTemplate, _materialIconContentRoot), OPTIONAL_FIELDS(_noDropObj),
       HANDLERS(OnClickYes, OnClickNo));

void ConfirmGiveUp::SetData(const std::vector<DropMilestone>& itemList, Callback<void()> yes, Callback<void()> no) {
    yesCallback = std::move(yes);
    noCallback = std::move(no);
    giveUpText->SetText(Localize("BAT_GIVEUP_QUEST"));
    ShowDropIcons(_materialIconList, _materialIconTemplate, _materialIconContentRoot, itemList, _noDropObj);
}

void ConfirmGiveUp::OnClickYes() {
    if (yesCallback) {
        // A copy, because the callback may call SetData again and replace the member while it
        // runs.
        const Callback<void()> callback = yesCallback;
        callback();
    }
}

void ConfirmGiveUp::OnClickNo() {
    if (noCallback) {
        const Callback<void()> callback = noCallback;
        callback();
    }
}

} // namespace drevan
