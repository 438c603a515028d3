#pragma once

#include "data/text/localized_define.h"
#include "engine/core/schema.h"

namespace drevan {

struct SortFilterInfo {
    int _filter = -1;
    /// -1 while none has been chosen.
    int _sort = -1;
    int _sortOrder = 1;
    RECORD(SortFilterInfo);
};

struct FavoriteInfo {
    int64_t _no = 0;
    /// Above 0 for a favourite.
    int _state = 0;
    RECORD(FavoriteInfo);
};

struct MixAlertInfo {
    int64_t _no = 0;
    RECORD(MixAlertInfo);
};

struct NewFlagInfo {
    int _new = 0;
    std::string _newGasha;
    std::string _newOpen;
    RECORD(NewFlagInfo);
};

struct SoundVolumeInfo {
    float _bgmVolume = 1;
    float _seVolume = 1;
    float _cvVolume = 1;
    RECORD(SoundVolumeInfo);
};

struct GDPRMarkRead {
    int category = 0;
    int agreementNo = 0;
    RECORD(GDPRMarkRead);
};

struct SaveFlagData {
    enum class SaveFlag { GashaReview = 1, GamePrologue = 2 };

    bool IsFlag(SaveFlag flag) const { return (saveFlag & int(flag)) == int(flag); }

    int saveFlag = 0;
    RECORD(SaveFlagData);
};

/// What finds the player's account again: kept in a file of its own beside the preference store, so that no damage to
/// the slot or to the store loses it.
struct SlotIdentity {
    std::string _deviceid;
    std::string _uuid;
    std::string _userid;
    std::string _username;
    std::string _inherit;
    std::string _facebookId;
    /// An account that was made has had its terms accepted.
    bool _agreement = false;
    RECORD(SlotIdentity);
};

/// The one record kept on the device between runs, as encrypted JSON in the preference store. Reach it through
/// `SaveData`. The member names are the stored format; their initial values are what a missing member reads as.
struct SlotData {
    static constexpr int kPartyCount = 10;
    static constexpr int kAreaFightPartyCount = 5;

    // A slot information packs a server target and a slot number.
    static constexpr int BIT_OFFSET = 16;
    static constexpr int GetSlotInfo(int url, int slot) { return (slot & 0xFF) | (url << BIT_OFFSET); }
    static constexpr int GetURL(int slotInfo) { return slotInfo >> BIT_OFFSET; }
    static constexpr int GetSlot(int slotInfo) { return slotInfo & 0xFF; }

    /// The information that the resume records are kept under; 0 when none is stored.
    static int LoadSlotInfo();
    static void SaveSlotInfo(int slotInfo);
    static bool HasSlotKey();

    static std::string ConvertSh256Hex(std::string_view fileName, int saveSlot);
    static std::string CreateKey(int saveSlot);
    static bool HasKey(int slotInfo);
    /// What survives of the slot: a member that cannot be read keeps its default, a slot that cannot be read at all
    /// gives the one before the last save, and the account's identity, kept apart, stands over what either says of it.
    /// None when nothing is left.
    static std::optional<SlotData> Load(int slotInfo);
    /// None when the text cannot be decrypted or is not a JSON object; otherwise every member that can be read.
    static std::optional<SlotData> Deserialize(std::string_view stored);
    /// Forgets the slot, the one before it and the identity kept apart.
    static void Delete(int slotInfo);
    /// Leaves an entry that cannot be decoded.
    static void DeleteSlot(int slotInfo);
    static constexpr LocalizedDefine::Language GetDefaultLanguage() { return LocalizedDefine::Language::en; }

    /// Sets what a fresh slot starts with.
    void Initialize();
    std::string Serialize() const;
    /// Keeps the slot it replaces, when that one reads whole, and the account's identity apart from both. Throws
    /// `Preferences::Refused` when the store will not take the slot.
    void Save(int slotInfo) const;

    SortFilterInfo _unitBuildupSortFilter;
    SortFilterInfo _unitOrderBuildupSortFilter;
    SortFilterInfo _unitBuildupMaterialSortFilter;
    SortFilterInfo _unitCatalogSortFilter;
    SortFilterInfo _orderCatalogSortFilter;
    SortFilterInfo _unitPartyEditSortFilter;
    SortFilterInfo _areaFightLeaderPartyEditSortFilter;
    SortFilterInfo _areaFightSupportPartyEditSortFilter;
    SortFilterInfo _unitSellSortFilter;
    SortFilterInfo _orderSellSortFilter;
    SortFilterInfo _unitPictureBookSortFilter{._sortOrder = 0};
    SortFilterInfo _orderPictureBookSortFilter{._sortOrder = 0};
    SortFilterInfo _orderSelectOrderSortFilter;
    SortFilterInfo _orderPracticeMatchFriendSortFilter;
    std::vector<FavoriteInfo> _charaFavorite;
    std::vector<MixAlertInfo> _charaMixAlert;
    NewFlagInfo _newUnit;
    SortFilterInfo _friendSortFilter;
    std::vector<FavoriteInfo> _friendFavorite;
    std::vector<GDPRMarkRead> _gdprMarkRead;
    int _weaponPictureBookSort = 0;
    int _weaponPictureBookSortOrder = 0;
    int _achievementSort = 0;
    SortFilterInfo _invasionOrderListSortFilter{._sortOrder = 0};
    SortFilterInfo _invasionRescueListSortFilter;
    SortFilterInfo _invasionEventListSortFilter;
    SortFilterInfo _invasionPvPListSortFilter;
    SortFilterInfo _invasionRaidListSortFilter;
    SortFilterInfo _invasionAreaFightListSortFilter;
    SoundVolumeInfo _soundVolmeInfo;
    bool _isLastBattleAuto = false;
    bool _isContinueBattleAuto = false;
    bool _isUseSkillAuto = false;
    bool _isTotalDamageDisp = true;
    bool _isSkillNaviDisp = true;
    int _battleSpeed = 0;
    int _areaFightSpeed = 0;
    int _areaFightFormationId = 0;
    std::string _deviceid;
    std::string _uuid;
    std::string _userid;
    std::string _username;
    std::string _inherit;
    int _version = 0;
    LocalizedDefine::Language _language = GetDefaultLanguage();
    bool _agreement = false;
    int _pvpAssaultLevel = 0;
    int _graphicsLevel = 0;
    std::vector<std::string> _partyNames;
    std::vector<std::string> _areaFightPartyNames;
    /// Party numbers count from 1; 0 is none chosen yet.
    int _partyStoryNo = 0;
    int _partyEventNo = 0;
    int _partyPvPNo = 0;
    int _partyRaidNo = 0;
    int _partyAreaFightNo = 0;
    std::vector<int> _achievementPopup;
    std::vector<int> _descriptionPopup;
    SaveFlagData _saveFlags;
    std::string _facebookId;
    int _invasionTimeStamp = 0;

    RECORD(SlotData);
};

} // namespace drevan
