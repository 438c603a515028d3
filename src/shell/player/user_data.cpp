/*
 * Names the profile's fields, works out the friend limit, updates the jewel counts and opens the
 * warning dialog that leads to another page.
 */
#include "shell/player/user_data.h"

#include "data/master/shared_master_tables.h"
#include "data/master/user_rank_info.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/page_footer.h"

namespace drevan {

SCHEMA(UserData,
       FIELDS(name, rank, experience, nextRankExp, jewel, purchaseJewel, coin, maxCrystal, maxMoney, friendMaxNo,
              friendPoint, unitMaxNo, currentDeckNo, currentAreaFightDeckNo, currentPvPDeckNo, leaderUnitNo));

int UserData::FriendMaxNum() const {
    // The row may be absent for a rank, and then the bought slots alone count. With 5 bought and a
    // friendBox of 30 the limit is 35; without a row it is 5.
    const auto row = SharedMasters().GetUserRankInfo(rank);
    return friendMaxNo + (row ? row->friendBox : 0);
}

void UserData::SetJewel(int total, int purchased) {
    jewel = total;
    // Zero is a real count and is stored: SetJewel(500, 0) clears the bought part, while
    // SetJewel(500, -1) changes the total alone.
    if (purchased >= 0) {
        purchaseJewel = purchased;
    }
}

void UserData::OpenWarningDialog(bool isUnit) {
    // The text for units gets one more line between the two shared parts.
    const std::string message =
        Localize("HO_WA_UP_01") + (isUnit ? Localize("HO_TEA_CLS_01") + "\n" : "") + Localize("HO_WA_UP_02");
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateYesNoDialog("", message, Localize("HO_TEA_01"), Localize("HO_SHP_01"), [](int button) {
        // Only Yes leads to the shop; whatever other value the dialog reports goes to the party
        // page.
        PageFooter::ButtonCallbackStart(button == ClickType::Yes ? TopSceneMode::ShopTop : TopSceneMode::PartyEditTop);
    });
}

} // namespace drevan
