/*
 * Fills the rows that offer other players as partners and reports taps on them. The scroll takes
 * its data, runs Init and only then hands the request action to the rows it has. A scroll row
 * passes its entry to an inner item, which fills the base class's texts before it sets its own
 * icon and buttons. The entry is a shared pointer, kept in the row so that a later tap can hand it
 * back.
 */
#include "results/friends/friend_bonus_list_item.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "units/abilities/ability_info.h"
#include "units/icons/home_unit_icon.h"
#include "units/icons/icon_array_folder.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

// The optional fields are the ones SetLeaderUnit tests for null before use; the others are used
// without a test, so a layout has to supply them.
SCHEMA(BaseFriendItem, FIELDS(_nameText, _rankText, _unitNameText, _unitNameAlias, _friendBonusText),
       OPTIONAL_FIELDS(_homeIcon, _gender, _kind));
SCHEMA(FriendBonusListItem,
       FIELDS(_friendIconObj, _selectButtonText, _friendRequestButtonObj, _friendRequestButtonText),
       HANDLERS(OnClickSelect, OnClickFriendBonusListItem));
SCHEMA(FriendInfiniteScrollItem, FIELDS(_friendBonusListItem));
SCHEMA(FriendInfiniteScroll);

void BaseFriendItem::SetData(std::shared_ptr<FriendData> data) {
    // Stored before the null test, so the row never holds on to the entry of an earlier fill:
    // OnClickSelect hands back whatever was set last, null included.
    _friendData = std::move(data);
    if (!_friendData) {
        return;
    }
    _nameText->SetText(_friendData->name);
    _rankText->SetText(Localize("HO_TEA_FRD_03") + std::to_string(_friendData->rank));
    SetLeaderUnit(_friendData);
    _friendBonusText->SetText(CreateFriendBonus(*_friendData));
}

void BaseFriendItem::SetLeaderUnit(const std::shared_ptr<FriendData>& data) {
    if (!data || !data->leaderUnit) {
        return;
    }
    _charaData = data->UnitData();
    if (_homeIcon) {
        _homeIcon->object().SetActive(true);
        _homeIcon->SetData(_charaData, false, false, HomeUnitIcon::IconMode::Friend);
    }
    const auto& master = _charaData->masterInfo;
    // Without master data both names are blanked, so a reused row does not keep the name of the
    // unit it showed before.
    _unitNameText->SetText(master ? Localize(master->nameTag) : "");
    _unitNameAlias->SetText(master ? Localize(master->aliasTag) : "");
    if (master && _gender) {
        IconArrayFolder::GetGenderSprite(master->gender).PutOn(_gender);
        // Has to follow the sprite change, because the native size is that of the sprite the image
        // holds.
        _gender->SetNativeSize();
    }
    if (master && _kind) {
        IconArrayFolder::GetRaceSprite(master->kind).PutOn(_kind);
        _kind->SetNativeSize();
    }
}

// Follows the leader's unit id to its master unit, then the friend ability id to the ability's
// name. A missing link leaves the name empty, but the caption and the line break stay, so the text
// has two lines in every case.
std::string BaseFriendItem::CreateFriendBonus(const FriendData& data) {
    std::string ability;
    if (data.leaderUnit) {
        const auto unit = MasterData().GetMasterUnitInfo(data.leaderUnit->unitId);
        const auto info = unit ? MasterData().GetAbilityInfo(unit->friendAbilityId) : nullptr;
        ability = info ? Localize(info->nameTag) : "";
    }
    return Localize("HO_DIS_26") + "\n" + ability;
}

void FriendBonusListItem::OnCreate() {
    Super::OnCreate();
    _selectButtonText->SetText(Localize("HO_INV_COM_29"));
}

void FriendBonusListItem::SetData(std::shared_ptr<FriendData> data, Select onSelect, Select /*onSelectDetail*/) {
    _onSelect = std::move(onSelect);
    // Passed as a copy and not moved, since the lines below still read `data`.
    BaseFriendItem::SetData(data);
    if (!data) {
        return;
    }
    // Exactly one of the two is shown: a value of 1 gives the friend icon, any other value, such
    // as 0, the request button.
    _friendIconObj->SetActive(data->isFriend == 1);
    _friendRequestButtonObj->SetActive(data->isFriend != 1);
    SetRequestButtonStatus(*data);
}

void FriendBonusListItem::SetRequestButtonStatus(const FriendData& data) {
    // Cleared first because a row is filled again for other players. It stays false when there are
    // no lists or no sent request carries this user id; OnClickFriendBonusListItem then reads it.
    isRequest = false;
    if (const auto& lists = Player().FriendListData) {
        for (const auto& sent : lists->requestList) {
            if (sent && sent->userId == data.userId) {
                isRequest = true;
                break;
            }
        }
    }
    _friendRequestButtonText->SetText(Localize(isRequest ? "HO_STR_23" : "HO_STR_21"));
}

void FriendBonusListItem::OnClickSelect() {
    if (_onSelect) {
        _onSelect(_friendData);
    }
    Sound().PlaySeOk();
}

void FriendBonusListItem::OnClickFriendBonusListItem() {
    // A pending request cannot be sent twice from here: the tap only plays the cancel sound.
    if (isRequest) {
        Sound().PlaySeCancel();
        return;
    }
    Sound().PlaySeOk();
    if (_friendRequestCallback) {
        _friendRequestCallback(this);
    }
}

void FriendInfiniteScrollItem::UpdateContent(const std::shared_ptr<FriendData>& data, Callback<void(int)> onClick,
                                             Callback<void(std::shared_ptr<FriendData>)> onClickData) {
    // This call copies `onClickData` and the next one moves it; in the other order the inner item
    // would get a moved-from callback.
    _friendBonusListItem->SetData(data, onClickData, {});
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void FriendInfiniteScroll::SetFriendData(const FriendDataList& datas) {
    // An empty list empties the rows: kept, the last data would be drawn again by the next build of the rows.
    _dataList = datas;
    if (datas.empty()) {
        dataReset();
    }
}

// Pairs row i with entry i and stops at the end of the data or at the first null entry. With eight
// rows and three players, rows 0 to 2 get the callback. Call it after Init, so that the rows
// exist.
void FriendInfiniteScroll::SetFriendRequestCallback(const FriendDataList& datas, RequestCallback callback) {
    size_t index = 0;
    for (const Ref<Item>& item : itemList()) {
        if (index >= datas.size() || !datas[index]) {
            break;
        }
        if (const auto row = item.As<FriendInfiniteScrollItem>()) {
            row->friendBonusListItem()->SetCallback(callback);
        }
        ++index;
    }
}

void FriendInfiniteScroll::SetData(const FriendDataList& datas, Callback<void(std::shared_ptr<FriendData>)> onClick,
                                   RequestCallback callback) {
    SetFriendData(datas);
    _onClickDataItem = std::move(onClick);
    Init();
    SetFriendRequestCallback(datas, std::move(callback));
}

// Leaves `_onClickDataItem` as an earlier call set it.
void FriendInfiniteScroll::SetData(const FriendDataList& datas, RequestCallback callback) {
    SetFriendData(datas);
    Init();
    SetFriendRequestCallback(datas, std::move(callback));
}

} // namespace drevan
