/*
 * Holds the player's items, units, badges and picture books, and replaces the lists when an answer
 * brings new ones. Units are kept twice: as the server's records, and as the `CharaParam` objects
 * built from them, which the quest decks use. Lookups search these lists from the front and give
 * null or 0 when nothing matches. The badge setters store the new value first and then call the
 * listener, so a listener that reads the value back sees the new one.
 */
#include "units/player/player_data.h"

#include "api/time/time_manager.h"
#include "shell/shared_objects_invasion.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_user_info.h"
#include "units/attachments/attachment_data.h"
#include "units/items/item_effects.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_deck_records.h"
#include "units/party/server_party_data.h"

namespace drevan {
namespace {

// Keeps the order of first arrival: adding 7, 7 and 9 to {7} gives {7, 9}.
void AddOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) {
        ids.push_back(id);
    }
}

} // namespace

SCHEMA(PictureBookList, FIELDS(unit, attachment));
SCHEMA(AchieveRewardAvailable, FIELDS(achieveRewardCount));

// Both objects exist from the hub part's construction, so `Player()` has something to dereference
// before any answer arrives.
PlayerHubPart::PlayerHubPart()
    : playerData(std::make_shared<PlayerData>()), itemEffects(std::make_shared<ItemEffects>()) {}

PlayerData& Player() {
    return *PlayerHub().playerData;
}

UserData& UserInfoHubPart::UserInfoData() const {
    return PlayerHub().playerData->userData;
}

// The data is stored before `UpdateUserInfo` runs, so whatever that reads from the hub is already
// new.
void UserInfoHubPart::SetUserInfoData(const UserData& userData) {
    PlayerHub().playerData->userData = userData;
    UpdateUserInfo();
}

bool UserData::IsUnitNumMax() const {
    return std::ssize(Player().CharaParamList()) > unitMaxNo;
}

// This is more than a query: it also opens the warning dialog when the answer is true. Use
// `IsUnitNumMax` to ask without a dialog.
bool UserData::MaxSearchPossession() const {
    if (!IsUnitNumMax()) {
        return false;
    }
    OpenWarningDialog(true);
    return true;
}

void PlayerDataUpdateHistory::UpdateTime(UpdateItem updateItem) {
    SetTime(updateItem, TimeManager::GetNowUtcTime());
}

// Defined here because the vectors of deck records need complete types, which the header only
// declares.
PlayerData::PlayerData() = default;
PlayerData::~PlayerData() = default;

void PlayerData::SetNotReceivedPresentData(int presentCount) {
    _presentCount = presentCount;
    presentCallback(presentCount);
}

void PlayerData::SetIsAnnouncement(bool isWaiting) {
    isAnnouncement = isWaiting;
    announcementCallback(isWaiting);
}

void PlayerData::SetAchievementNum(int count) {
    achievementNum = count;
    achievementCallback(count);
}

// Only whether the number is above 0 is kept: 3 and 1 both give true. The listener is called even
// if the flag stays the same.
void PlayerData::ReceiveFriendData(int receive) {
    receiveFriendData = receive > 0;
    _friendCallback(receiveFriendData);
}

// The new listener is told the present state at once, so a badge set up late needs no further
// notice to be right.
void PlayerData::SetFriendCallback(Callback<void(bool)> callback) {
    _friendCallback = std::move(callback);
    _friendCallback(receiveFriendData);
}

const ItemData* PlayerData::GetItemFromId(int id) const {
    const auto found = std::ranges::find(itemList, id, &ItemData::id);
    return found == itemList.end() ? nullptr : &*found;
}

int PlayerData::GetItemPossessionFromId(int id) const {
    const ItemData* item = GetItemFromId(id);
    return item ? item->num : 0;
}

const ItemData* PlayerData::GetItemFromCategory(ItemKind category) const {
    const auto found = std::ranges::find(itemList, category, &ItemData::category);
    return found == itemList.end() ? nullptr : &*found;
}

std::vector<ItemData> PlayerData::GetItemsFromCategory(ItemKind category) const {
    std::vector<ItemData> items;
    std::ranges::copy_if(itemList, std::back_inserter(items),
                         [category](const ItemData& item) { return item.category == category; });
    return items;
}

// An absent list changes neither the items nor their update time. A list that is present but empty
// clears the items and counts as an update.
void PlayerData::SetItemList(const ServerItemList& items) {
    if (items) {
        updateTimes.UpdateTime(UpdateItem::ItemData);
        itemList = std::vector<ItemData>(items->begin(), items->end());
    }
}

PlayerData::CharaParams PlayerData::GetCharaParamListClone() const {
    CharaParams clones;
    for (const auto& unit : charaParamList) {
        clones.push_back(unit->Clone());
    }
    return clones;
}

std::shared_ptr<PlayerUnitInfo> PlayerData::GetUnitInfo(int64_t no) const {
    const auto found = std::ranges::find(unitList, no, &PlayerUnitInfo::no);
    return found == unitList.end() ? nullptr : *found;
}

std::shared_ptr<CharaParam> PlayerData::GetCharaParam(int64_t no) const {
    const auto found = std::ranges::find(charaParamList, no, &CharaParam::id);
    return found == charaParamList.end() ? nullptr : *found;
}

// Looks in the server's records, where several units with different serials may share one master
// id.
bool PlayerData::HasUnit(int charaId) const {
    return std::ranges::count(unitList, charaId, &PlayerUnitInfo::unitId) > 0;
}

// The update time moves on with each call, even one that returns early below.
void PlayerData::SetUnitList(ServerUnitList units) {
    updateTimes.UpdateTime(UpdateItem::CharaData);
    // Nulls must go first, because the sort and the loop below read through each pointer.
    std::erase(units, nullptr);
    if (!units.empty() && units.size() == unitList.size()) {
        std::ranges::stable_sort(unitList, {}, &PlayerUnitInfo::no);
        std::ranges::stable_sort(units, {}, &PlayerUnitInfo::no);
        if (units == unitList) {
            return;
        }
    }
    CharaParams params;
    for (const auto& unit : units) {
        params.push_back(CharaParam::CreateWithDispBonus(unit));
    }
    // The params are complete before either member changes, and `units` is moved from only after
    // the loop has read it.
    unitList = std::move(units);
    charaParamList = std::move(params);
    // This only adds to the picture book, so units that have left the list stay in it.
    ConvertToPictureBooks(charaParamList);
    InvasionHub().MarkOrderedUnits();
}

// Units are matched by serial and not by pointer, so another object with the same serial also
// removes the owned one. The list passed in must hold no nulls.
void PlayerData::DeleteUnitList(const CharaParams& units) {
    std::set<int64_t> serials;
    for (const auto& unit : units) {
        serials.insert(unit->id);
    }
    std::erase_if(charaParamList, [&](const auto& unit) { return serials.contains(unit->id); });
    ConvertToPictureBooks(charaParamList);
}

void PlayerData::UpdateUnitPartyFlg() {
    for (const auto& unit : charaParamList) {
        unit->UpdateIsPartyFlg();
    }
}

void PlayerData::ConvertToPictureBooks(const CharaParams& charaList) {
    for (const auto& unit : charaList) {
        if (unit) {
            AddOnce(PictureBooks.unit, unit->unitInfo->unitId);
        }
    }
}

void PlayerData::ConvertToPictureBooksAttachment(const std::vector<std::shared_ptr<AttachmentData>>& attachList) {
    for (const auto& attachment : attachList) {
        if (attachment && attachment->attachmentInfo) {
            AddOnce(PictureBooks.attachment, attachment->attachmentId());
        }
    }
}

} // namespace drevan
