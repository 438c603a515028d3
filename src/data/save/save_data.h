#pragma once

#include <span>

#include "data/save/party_mode.h"
#include "data/save/slot_data.h"
#include "engine/core/callback.h"
#include "engine/core/service.h"

namespace drevan {

/// The lists whose sort is remembered.
ENUM(SortedList, Friend, Buildup, OrderBuildup, BuildupMaterial, UnitCatalog, OrderCatalog, UnitPartyEdit,
     AreaFightLeaderPartyEdit, AreaFightSupportPartyEdit, UnitSell, OrderSell, UnitPictureBook, OrderPictureBook,
     SelectOrder, PracticeMatchFriend, OrderList, RescueList, EventList, PvPList, RaidList, AreaFightList);

/// The one way to the save slot. Unless it says otherwise a setter stores the whole slot at once, so the change
/// survives a kill.
class SaveData : public Service {
public:
    enum class PartyNameType { None, Battle, AreaFight };
    using SaveFlagType = SaveFlagData::SaveFlag;

    static constexpr int NowVersion = 2;
    /// The slot always lives under this information; the resume records under `SlotData::LoadSlotInfo()`.
    static constexpr int kSlotInfo = 1;

    SaveData() { LoadSlot(); }
    static SaveData& Get() { return GetService<SaveData>(); }

    /// Drops unsaved changes. False, with a fresh slot in hand, when nothing could be read.
    bool Load(int slotInfo);
    bool LoadSlot() { return Load(kSlotInfo); }
    /// Throws `Preferences::Refused` when the device will not store it, and the slot on the disk stays as it was.
    void Save(int slotInfo) const { slotData.Save(slotInfo); }
    /// When the device will not store it (a full or read-only disk), `onRefused` tells the player, and the game goes
    /// on with the slot in hand while the one on the disk stays as it was: false then.
    bool SaveSlot() const;
    /// Set by the game to say that what the player changed could not be stored; else that is only logged.
    static inline Callback<void()> onRefused;
    /// Erases the slot and the records kept beside it, and starts a fresh slot.
    void Delete(int slotInfo = kSlotInfo);
    /// A record that a feature keeps under a slot beside the save, such as an interrupted fight, which must go with
    /// the slot's account: a constant `SaveData::SlotRecord` in the feature's source file names the function that
    /// erases it from a slot.
    struct SlotRecord {
        explicit SlotRecord(void (*erase)(int slot));
    };
    /// Brings an older slot up to `NowVersion`, by the reset step of every format after its own, and saves it.
    void CheckVersion();
    /// The settings whose meaning changed with that format go back to their defaults.
    void Reset(int resetVersionId);

    // Settings.

    bool GetAgreement() const { return slotData._agreement; }
    void SetAgreement(bool agreement) { Store(slotData._agreement, agreement); }
    int GetPVPAssaultLevel() const { return slotData._pvpAssaultLevel; }
    void SetPVPAssaultLevel(int level) { Store(slotData._pvpAssaultLevel, level); }
    int GetGraphicLevel() const { return slotData._graphicsLevel; }
    void SetGraphicLevel(int level) { Store(slotData._graphicsLevel, level); }
    float GetBGMVolume() const { return slotData._soundVolmeInfo._bgmVolume; }
    void SetBGMVolume(float volume) { Store(slotData._soundVolmeInfo._bgmVolume, volume); }
    float GetSEVolume() const { return slotData._soundVolmeInfo._seVolume; }
    void SetSEVolume(float volume) { Store(slotData._soundVolmeInfo._seVolume, volume); }
    float GetCVVolume() const { return slotData._soundVolmeInfo._cvVolume; }
    void SetCVVolume(float volume) { Store(slotData._soundVolmeInfo._cvVolume, volume); }
    int GetAchievementSort() const { return slotData._achievementSort; }
    void SetAchievementSort(int sort) { Store(slotData._achievementSort, sort); }

    // Battle options, which are written after every fight and so saved only when they change.

    bool GetBattleAutoContinue() const { return slotData._isContinueBattleAuto; }
    void SetBattleAutoContinue(bool isOn) { StoreIfChanged(slotData._isContinueBattleAuto, isOn); }
    bool GetLastBattleAuto() const { return slotData._isLastBattleAuto; }
    void SetLastBattleAuto(bool isOn) { StoreIfChanged(slotData._isLastBattleAuto, isOn); }
    bool GetUseSkillAuto() const { return slotData._isUseSkillAuto; }
    void SetUseSkillAuto(bool isOn) { StoreIfChanged(slotData._isUseSkillAuto, isOn); }
    bool GetBattleTotalDamage() const { return slotData._isTotalDamageDisp; }
    void SetBattleTotalDamage(bool isOn) { StoreIfChanged(slotData._isTotalDamageDisp, isOn); }
    bool GetSkillNavi() const { return slotData._isSkillNaviDisp; }
    void SetSkillNavi(bool isOn) { StoreIfChanged(slotData._isSkillNaviDisp, isOn); }
    int GetBattleSpeed() const { return Clamp(slotData._battleSpeed, 0, 1); }
    void SetBattleSpeed(int speed) { StoreIfChanged(slotData._battleSpeed, speed); }
    int GetAreaFightSpeed() const { return Clamp(slotData._areaFightSpeed, 0, 2); }
    void SetAreaFightSpeed(int speed) { StoreIfChanged(slotData._areaFightSpeed, speed); }
    int GetFormationId() const { return slotData._areaFightFormationId; }
    void SetFormationId(int formationId) { StoreIfChanged(slotData._areaFightFormationId, formationId); }

    // Language and identifiers. These setters do not save.

    LocalizedDefine::Language Language() const { return slotData._language; }
    void SetLanguage(LocalizedDefine::Language language) { slotData._language = language; }
    /// The language's folder name in resource and archive paths.
    std::string ABNLanguage() const { return LocalizedDefine::LanguageABN(Language()); }
    const std::string& UserId() const { return slotData._userid; }
    void SetUserId(std::string userid) { slotData._userid = std::move(userid); }
    const std::string& DeviceId() const { return slotData._deviceid; }
    void SetDeviceId(std::string deviceid) { slotData._deviceid = std::move(deviceid); }
    const std::string& UUID() const { return slotData._uuid; }
    void SetUUID(std::string uuid) { slotData._uuid = std::move(uuid); }
    const std::string& UserName() const { return slotData._username; }
    void SetUserName(std::string username) { slotData._username = std::move(username); }
    const std::string& Inherit() const { return slotData._inherit; }
    void SetInherit(std::string inherit) { slotData._inherit = std::move(inherit); }
    const std::string& GetFacebookId() const { return slotData._facebookId; }
    void SetFacebookId(std::string id) { slotData._facebookId = std::move(id); }
    int Version() const { return slotData._version; }
    void SetVersion(int version) { slotData._version = version; }

    // Sorts. A key is a value of the list's sort dialog.

    /// The list's default key unless a valid one is stored.
    int GetSort(SortedList list) const;
    void SetSort(SortedList list, int sort);
    int GetSortOrder(SortedList list) const;
    void SetSortOrder(SortedList list, int sortOrder);
    /// Forgets the sorts of the unit lists.
    void ResetSortFilter();
    void ResetFriendSort();

    // Marks on units and friends.

    std::optional<FavoriteInfo> GetCharaFavorite(int64_t no) const { return GetFavorite(slotData._charaFavorite, no); }
    void SetCharaFavorite(int64_t no, int state) { SetFavorite(slotData._charaFavorite, no, state); }
    void DeleteCharaFavorite(int64_t no) { DeleteFavorite(slotData._charaFavorite, no); }
    std::optional<FavoriteInfo> GetFriendFavorite(int64_t no) const {
        return GetFavorite(slotData._friendFavorite, no);
    }
    void SetFriendFavorite(int64_t no, int state) { SetFavorite(slotData._friendFavorite, no, state); }
    void DeleteFriendFavorite(int64_t no) { DeleteFavorite(slotData._friendFavorite, no); }

    std::vector<int64_t> GetMixAlert() const;
    bool IsMixAlert(int64_t no) const;
    void AddMixAlert(int64_t no);
    void DeleteMixAlert(int64_t no);
    /// Drops the marks of units that are no longer owned.
    void ClampMixAlert(std::span<const int64_t> ownedUnits);

    int GetNewUnit() const { return slotData._newUnit._new; }
    void SetNewUnit(int time) { Store(slotData._newUnit._new, time); }
    const std::string& GetNewGashaUnit() const { return slotData._newUnit._newGasha; }
    void SetNewGashaUnit(std::string units) { Store(slotData._newUnit._newGasha, std::move(units)); }
    const std::string& GetNewOpenUnit() const { return slotData._newUnit._newOpen; }
    void SetNewOpenUnit(std::string units) { Store(slotData._newUnit._newOpen, std::move(units)); }

    // Parties. The "index" stored for a mode is a party's number, counted from 1; names are kept by index from 0.

    int GetStoryPartyIndex() const { return slotData._partyStoryNo; }
    void SetStoryPartyIndex(int index) { Store(slotData._partyStoryNo, index); }
    int GetEventPartyIndex() const { return slotData._partyEventNo; }
    void SetEventPartyIndex(int index) { Store(slotData._partyEventNo, index); }
    int GetPvPPartyIndex() const { return slotData._partyPvPNo; }
    void SetPvPPartyIndex(int index) { Store(slotData._partyPvPNo, index); }
    int GetRaidPartyIndex() const { return slotData._partyRaidNo; }
    void SetRaidPartyIndex(int index) { Store(slotData._partyRaidNo, index); }
    int GetAreaFightPartyIndex() const { return slotData._partyAreaFightNo; }
    void SetAreaFightPartyIndex(int index) { Store(slotData._partyAreaFightNo, index); }

    /// Empty for a party that has not been named.
    std::string GetPartyName(int partyIndex, PartyMode partyMode = PartyMode::QuestEdit) const;
    /// An empty name is ignored.
    void SetPartyName(int partyIndex, const std::string& partyName, PartyMode partyMode = PartyMode::QuestEdit);
    static PartyNameType GetPartyNameType(PartyMode partyMode);

    // What has been shown once.

    bool GetDescriptionPopup(int id) const;
    void SetDescriptionPopup(int id) { Remember(slotData._descriptionPopup, id); }
    /// Does not save.
    void ResetDescriptionPopup() { slotData._descriptionPopup.clear(); }
    bool GetAchievementPopup(int id) const;
    void SetAchievementPopup(int id) { Remember(slotData._achievementPopup, id); }
    bool GetFlag(SaveFlagType flag) const { return slotData._saveFlags.IsFlag(flag); }
    void SaveFlag(SaveFlagType flag);
    void ResetFlag(SaveFlagType flag);

    std::optional<GDPRMarkRead> GetGDPR(int category) const;
    /// Whether this agreement is newer than the one last read in its category.
    bool IsUpdateGDPR(GDPRMarkRead agreement) const;
    void SetGDPR(std::span<const GDPRMarkRead> agreements);

    int GetInvasionTimeStamp() const { return slotData._invasionTimeStamp; }
    bool IsNewInvasionTimeStamp(int stamp) const { return GetInvasionTimeStamp() < stamp; }
    void UpdateInvasionTimeStamp(int stamp);
    void ResetInvasionTimeStamp() { Store(slotData._invasionTimeStamp, 0); }

    SlotData slotData;

private:
    template <class T>
    void Store(T& member, T value) {
        member = std::move(value);
        SaveSlot();
    }

    template <class T>
    void StoreIfChanged(T& member, T value) {
        if (member != value) {
            Store(member, value);
        }
    }

    static std::optional<FavoriteInfo> GetFavorite(const std::vector<FavoriteInfo>& list, int64_t no);
    void SetFavorite(std::vector<FavoriteInfo>& list, int64_t no, int state);
    void DeleteFavorite(std::vector<FavoriteInfo>& list, int64_t no);
    void Remember(std::vector<int>& ids, int id);
    void ResetSorts(std::initializer_list<SortedList> lists);
};

} // namespace drevan
