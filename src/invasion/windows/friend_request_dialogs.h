#pragma once

#include "invasion/windows/base_invasion_dialog.h"

namespace drevan {

class BaseFriendItem;
class BasicWindowUIPart;
class FriendBonusListItem;
class Text;
struct FriendData;

/// Asks whether to send a friend request to a helper's player, whose card it shows.
class InvasionFriendRequestDialog : public BaseInvasionDialog {
public:
    void Initialize(Ref<FriendBonusListItem> data, Callback<void(Ref<FriendBonusListItem>)> next,
                    Callback<void()> back);

private:
    COMPONENT(InvasionFriendRequestDialog, BaseInvasionDialog);

    Ref<BasicWindowUIPart> basicWindow;
    Ref<BaseFriendItem> friendItem;
    Ref<Text> text;
};

/// Tells that the request has been sent.
class InvasionFriendRequestConfirmDialog : public BaseInvasionDialog {
public:
    void Initialize(const FriendData& data, Callback<void()> back);

private:
    COMPONENT(InvasionFriendRequestConfirmDialog, BaseInvasionDialog);

    Ref<BasicWindowUIPart> basicWindow;
    Ref<Text> text;
};

} // namespace drevan
