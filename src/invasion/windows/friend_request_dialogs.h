#pragma once

#include "invasion/windows/base_invasion_dialog.h"

namespace drevan {

class BaseFriendItem;
class BasicWindowUIPart;
class FriendBonusListItem;
class InvasionContents;
class InvasionFriendRequestConfirmDialog;
class Text;
struct FriendData;

/// Asks whether to send a friend request to a helper's player, whose card it shows. It sends the request itself and,
/// once the server has taken it, closes and hands over to the dialog that says so.
class InvasionFriendRequestDialog : public BaseInvasionDialog {
public:
    void Initialize(Ref<FriendBonusListItem> data, Callback<void(Ref<FriendBonusListItem>)> next,
                    Callback<void()> back);
    /// Once, as the scene is set up: the hub whose dialogs it stands among, and the dialog that tells the request
    /// went.
    void SetUp(Ref<InvasionContents> hub, Ref<InvasionFriendRequestConfirmDialog> sent);

    /// Offers a request to the player of that row's helper; nothing opens for no row.
    void OpenFriendRequest(Ref<FriendBonusListItem> item);
    void CloseFriendRequest();
    /// Sends the request; on success the confirmation follows and the row shows the request as sent. On failure the
    /// dialog stays.
    void RequestFriend(Ref<FriendBonusListItem> item);

private:
    COMPONENT(InvasionFriendRequestDialog, BaseInvasionDialog);

    Ref<BasicWindowUIPart> basicWindow;
    Ref<BaseFriendItem> friendItem;
    Ref<Text> text;
    Ref<InvasionContents> hub;
    Ref<InvasionFriendRequestConfirmDialog> sentDialog;
};

/// Tells that the request has been sent.
class InvasionFriendRequestConfirmDialog : public BaseInvasionDialog {
public:
    void Initialize(const FriendData& data, Callback<void()> back);

    /// Opens over the hub's other dialogs for the friend just asked.
    void OpenFriendRequestConfirm(const FriendData& friendData, Ref<InvasionContents> hub);
    void CloseFriendRequestConfirm();

private:
    COMPONENT(InvasionFriendRequestConfirmDialog, BaseInvasionDialog);

    Ref<BasicWindowUIPart> basicWindow;
    Ref<Text> text;
    Ref<InvasionContents> hub;
};

} // namespace drevan
