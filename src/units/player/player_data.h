#pragma once

#include "engine/core/callback.h"
#include "shell/player/user_data.h"
#include "units/enums/item_kind.h"
#include "units/enums/party_pos_type.h"
#include "units/items/item_data.h"
#include "units/player/player_records.h"

#include <map>

namespace drevan {

class AreaFightPartyData;
class AttachmentData;
class CharaParam;
class PartyData;
struct ServerAreaFightPartyData;
struct ServerAreaFightPartyUnitsData;
struct ServerPartyData;
struct UserFriendListData;

/// When the item list and the unit list last changed, on the server's clock.
class PlayerDataUpdateHistory {
public:
    enum class UpdateItem { ItemData, CharaData };

    void SetTime(UpdateItem updateItem, int time) { _times[int(updateItem)] = time; }
    void UpdateTime(UpdateItem updateItem);
    /// 0 for never.
    int GetTime(UpdateItem updateItem) const { return _times[int(updateItem)]; }
    int GetLatestTime() const { return std::ranges::max(_times); }

private:
    std::array<int, 2> _times{};
};

/// The player's state as the server last sent it. It is `Hub().playerData`, or `Player()`.
class PlayerData {
public:
    using UpdateItem = PlayerDataUpdateHistory::UpdateItem;
    using CharaParams = std::vector<std::shared_ptr<CharaParam>>;

    PlayerData();
    ~PlayerData();

    UserData userData;
    PictureBookList PictureBooks;
    /// The lists last fetched; null before that.
    std::shared_ptr<UserFriendListData> FriendListData;

    // Badges. Each has one listener, which a new one replaces.

    Callback<void(int)> presentCallback;
    Callback<void(bool)> announcementCallback;
    Callback<void(int)> achievementCallback;
    /// Also calls it.
    void SetFriendCallback(Callback<void(bool)> callback);

    /// None before the first update notice.
    std::optional<int> presentCount() const { return _presentCount; }
    void SetNotReceivedPresentData(int presentCount);
    bool IsAnnouncement() const { return isAnnouncement; }
    void SetIsAnnouncement(bool isWaiting);
    int AchievementNum() const { return achievementNum; }
    void SetAchievementNum(int count);
    bool hasFriendRequest() const { return receiveFriendData; }
    void ReceiveFriendData(int receive);

    // Items. A pointer is null for none, and good until the list is replaced.

    const std::vector<ItemData>& ItemList() const { return itemList; }
    const ItemData* GetItemFromId(int id) const;
    int GetItemPossessionFromId(int id) const;
    bool CheckItemPossessionFromId(int id, int num) const { return GetItemPossessionFromId(id) >= num; }
    const ItemData* GetItemFromCategory(ItemKind category) const;
    std::vector<ItemData> GetItemsFromCategory(ItemKind category) const;
    void SetItemList(const ServerItemList& items);

    // Units, known by their serials.

    const CharaParams& CharaParamList() const { return charaParamList; }
    CharaParams GetCharaParamListClone() const;
    int GetUnitListCount() const { return int(unitList.size()); }
    std::shared_ptr<PlayerUnitInfo> GetUnitInfo(int64_t no) const;
    std::shared_ptr<CharaParam> GetCharaParam(int64_t no) const;
    /// By master id.
    bool HasUnit(int charaId) const;
    /// The decks keep the old units until they are reset.
    void SetUnitList(ServerUnitList units);
    /// Drops them from `CharaParamList` only.
    void DeleteUnitList(const CharaParams& units);
    void UpdateUnitPartyFlg();
    void ConvertToPictureBooks(const CharaParams& charaList);
    void ConvertToPictureBooksAttachment(const std::vector<std::shared_ptr<AttachmentData>>& attachList);

    // Decks (player_data_decks.cpp). PvP is fought with the quest decks.

    std::vector<std::shared_ptr<PartyData>> PartyDatas;
    /// The current deck, or null.
    std::shared_ptr<PartyData> SelectQuestPartyData() const;
    void SetPartyData(std::vector<ServerPartyData> serverParty);
    /// Builds the decks again as the server has them.
    void ResetPartyData();
    void SetParty(PartyData& party, int64_t unitNo, PartyPosType posType) const;
    /// Works every unit's places out again from what the decks hold now.
    void ResetPartyPos();

    std::vector<std::shared_ptr<AreaFightPartyData>> AreaFightPartyDatas;
    std::shared_ptr<AreaFightPartyData> SelectAreaFightPartyData() const;
    void SetAreaFightPartyData(std::vector<ServerAreaFightPartyData> serverParty);
    void ResetAreaFightPartyData();
    /// Places one legion, its leader and supporters, into a deck.
    void SetAreaFightParty(AreaFightPartyData& party, const ServerAreaFightPartyUnitsData& serverUnitsData) const;
    void ResetAreaFightPartyPos();
    void ResetAllPartyData();

    int GetUpdateTime(UpdateItem updateItem) const { return updateTimes.GetTime(updateItem); }
    int GetUpdateTimeItem() const { return GetUpdateTime(UpdateItem::ItemData); }
    int GetUpdateTimeChara() const { return GetUpdateTime(UpdateItem::CharaData); }
    int GetUpdateLatestTime() const { return updateTimes.GetLatestTime(); }

private:
    PlayerDataUpdateHistory updateTimes;
    std::optional<int> _presentCount;
    bool isAnnouncement = false;
    int achievementNum = 0;
    bool receiveFriendData = false;
    Callback<void(bool)> _friendCallback;

    std::vector<ItemData> itemList;
    ServerUnitList unitList;
    CharaParams charaParamList;
    std::vector<ServerPartyData> serverPartyDatas;
    std::vector<ServerAreaFightPartyData> serverAreaFightPartyDatas;
};

/// The hub's.
PlayerData& Player();

} // namespace drevan
