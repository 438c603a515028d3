// The hub's part in a friend request to the player of a dispatch's helper.
#include "api/gateway.h"
#include "assets/sound/sound_manager.h"
#include "invasion/windows/friend_request_dialogs.h"
#include "invasion/windows/invasion_contents.h"
#include "results/friends/friend_bonus_list_item.h"
#include "results/friends/friend_calls.h"
#include "units/player/player_data.h"

namespace drevan {

void InvasionContents::OpenFriendRequest(Ref<FriendBonusListItem> item) {
    // The sound comes before the test, so it is heard even when a missing dialog or row ends the
    // call here.
    Sound().PlaySeOk();
    if (!friendRequestDialog || !item) {
        return;
    }
    friendRequestDialog->Initialize(item, Bind(&InvasionContents::RequestFriend),
                                    Bind([this] { CloseFriendRequest(); }));
    OpenDialog(friendRequestDialog);
}

void InvasionContents::OpenFriendRequestConfirm(const FriendData& friendData) {
    if (!friendRequestConfirmDialog) {
        return;
    }
    friendRequestConfirmDialog->Initialize(friendData, Bind([this] { CloseFriendRequestConfirm(); }));
    OpenDialog(friendRequestConfirmDialog);
}

void InvasionContents::RequestFriend(Ref<FriendBonusListItem> item) {
    if (!item || !item->_friendData) {
        return;
    }
    // The shared pointer keeps the friend's record alive until the answer, whatever becomes of the
    // row.
    const std::shared_ptr<FriendData> friendData = item->_friendData;
    QvApi::Call_friend_request(
        Request_friend_request(friendData->userId),
        Bind([this, item, friendData](bool success, std::shared_ptr<Response_friend_request> res) {
            // On failure no confirmation opens and the request list is untouched.
            if (!success) {
                return;
            }
            CheckOpenDialog();
            OpenFriendRequestConfirm(*friendData);
            // The answer's list is optional. When given, it replaces the whole request list, whose
            // holder is created on first need; otherwise the held list stays.
            if (res->requestFriends) {
                if (!Player().FriendListData) {
                    Player().FriendListData = std::make_shared<UserFriendListData>();
                }
                Player().FriendListData->requestList = *res->requestFriends;
            }
            // Tested again because the row may have gone while the call was under way.
            if (item) {
                item->SetRequestButtonStatus(*friendData);
            }
        }));
}

} // namespace drevan
