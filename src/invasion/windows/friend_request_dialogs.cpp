/*
 * Carries a friend request from a helper's row to its confirmation. OpenFriendRequest fills and
 * opens the asking dialog, RequestFriend sends the call, and a successful answer closes that
 * dialog, opens the confirming one, and updates the player's request list and the row. Both
 * dialogs open and close through the hub: SetUp gives it to the first, without which a tap only
 * sounds, and the first passes it to the second.
 */
#include "invasion/windows/friend_request_dialogs.h"

#include "api/gateway.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/invasion_contents.h"
#include "results/friends/friend_bonus_list_item.h"
#include "results/friends/friend_calls.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(InvasionFriendRequestDialog, FIELDS(basicWindow, friendItem, text));
SCHEMA(InvasionFriendRequestConfirmDialog, FIELDS(basicWindow, text));

void InvasionFriendRequestDialog::Initialize(Ref<FriendBonusListItem> data,
                                             Callback<void(Ref<FriendBonusListItem>)> next, Callback<void()> back) {
    basicWindow->SetButton(BasicWindowUIPart::ButtonType::NextAndBack);
    // The row travels inside the callback, so the next button hands RequestFriend the very row
    // that the dialog was opened for.
    basicWindow->ReplaceButtons([next = std::move(next), data] { next(data); }, std::move(back));
    basicWindow->SetTitleText(Localize("HO_STR_11"));
    basicWindow->SetButtonText(Localize("HO_INV_COM_19"), Localize("HO_INV_COM_20"));
    text->SetText(Localize("HO_STR_12"));
    if (data) {
        friendItem->SetData(data->_friendData);
    }
}

void InvasionFriendRequestDialog::SetUp(Ref<InvasionContents> contents, Ref<InvasionFriendRequestConfirmDialog> sent) {
    hub = contents;
    sentDialog = sent;
}

void InvasionFriendRequestDialog::OpenFriendRequest(Ref<FriendBonusListItem> item) {
    Sound().PlaySeOk();
    if (!item || !hub) {
        return;
    }
    Initialize(item, Bind(&InvasionFriendRequestDialog::RequestFriend),
               Bind(&InvasionFriendRequestDialog::CloseFriendRequest));
    hub->OpenDialog(this);
}

void InvasionFriendRequestDialog::CloseFriendRequest() {
    hub->CheckOpenDialog();
}

void InvasionFriendRequestDialog::RequestFriend(Ref<FriendBonusListItem> item) {
    if (!item || !item->_friendData) {
        return;
    }
    // Held on its own, so that the answer still speaks of the friend who was asked, whatever the
    // row holds by then.
    const std::shared_ptr<FriendData> friendData = item->_friendData;
    QvApi::Call_friend_request(
        Request_friend_request(friendData->userId),
        Bind([this, item, friendData](bool success, std::shared_ptr<Response_friend_request> res) {
            if (!success) {
                return;
            }
            // Closes before the confirmation opens: closing the last dialog hides the dim
            // background, and opening the next one shows it again.
            hub->CheckOpenDialog();
            if (sentDialog) {
                sentDialog->OpenFriendRequestConfirm(*friendData, hub);
            }
            // An answer without the list leaves the stored one as it was; otherwise the whole list
            // is replaced, not added to.
            if (res->requestFriends) {
                if (!Player().FriendListData) {
                    Player().FriendListData = std::make_shared<UserFriendListData>();
                }
                Player().FriendListData->requestList = *res->requestFriends;
            }
            // The answer comes later than the tap, so the row is tested once more.
            if (item) {
                item->SetRequestButtonStatus(*friendData);
            }
        }));
}

void InvasionFriendRequestConfirmDialog::Initialize(const FriendData&, Callback<void()> back) {
    basicWindow->ReplaceButtons({}, std::move(back));
    basicWindow->SetButton(BasicWindowUIPart::ButtonType::Back);
    basicWindow->SetTitleText(Localize("HO_STR_13"));
    basicWindow->SetButtonText("", Localize("HO_INV_COM_30"));
    text->SetText(Localize("HO_STR_22"));
}

void InvasionFriendRequestConfirmDialog::OpenFriendRequestConfirm(const FriendData& friendData,
                                                                  Ref<InvasionContents> contents) {
    hub = contents;
    Initialize(friendData, Bind(&InvasionFriendRequestConfirmDialog::CloseFriendRequestConfirm));
    hub->OpenDialog(this);
}

void InvasionFriendRequestConfirmDialog::CloseFriendRequestConfirm() {
    hub->CheckOpenDialog();
}

} // namespace drevan
