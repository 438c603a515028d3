#include "invasion/windows/friend_request_dialogs.h"

#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "invasion/windows/base_invasion_window.h"
#include "results/friends/friend_bonus_list_item.h"

namespace drevan {

SCHEMA(InvasionFriendRequestDialog, FIELDS(basicWindow, friendItem, text));
SCHEMA(InvasionFriendRequestConfirmDialog, FIELDS(basicWindow, text));

void InvasionFriendRequestDialog::Initialize(Ref<FriendBonusListItem> data,
                                             Callback<void(Ref<FriendBonusListItem>)> next, Callback<void()> back) {
    basicWindow->SetButton(BasicWindowUIPart::ButtonType::NextAndBack);
    basicWindow->ReplaceButtons([next = std::move(next), data] { next(data); }, std::move(back));
    basicWindow->SetTitleText(Localize("HO_STR_11"));
    basicWindow->SetButtonText(Localize("HO_INV_COM_19"), Localize("HO_INV_COM_20"));
    text->SetText(Localize("HO_STR_12"));
    if (data) {
        friendItem->SetData(data->_friendData);
    }
}

void InvasionFriendRequestConfirmDialog::Initialize(const FriendData&, Callback<void()> back) {
    basicWindow->ReplaceButtons({}, std::move(back));
    basicWindow->SetButton(BasicWindowUIPart::ButtonType::Back);
    basicWindow->SetTitleText(Localize("HO_STR_13"));
    basicWindow->SetButtonText("", Localize("HO_INV_COM_30"));
    text->SetText(Localize("HO_STR_22"));
}

} // namespace drevan
