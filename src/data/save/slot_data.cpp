#include "data/save/slot_data.h"

#include "data/save/game_state_xml.h"
#include "engine/core/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "shell/util/texts.h"

namespace drevan {

SCHEMA(SortFilterInfo, FIELDS(_filter, _sort, _sortOrder));
SCHEMA(FavoriteInfo, FIELDS(_no, _state));
SCHEMA(MixAlertInfo, FIELDS(_no));
SCHEMA(NewFlagInfo, FIELDS(_new, _newGasha, _newOpen));
SCHEMA(SoundVolumeInfo, FIELDS(_bgmVolume, _seVolume, _cvVolume));
SCHEMA(GDPRMarkRead, FIELDS(category, agreementNo));
SCHEMA(SaveFlagData, FIELDS(saveFlag));
SCHEMA(SlotData,
       FIELDS(_unitBuildupSortFilter, _unitOrderBuildupSortFilter, _unitBuildupMaterialSortFilter,
              _unitCatalogSortFilter, _orderCatalogSortFilter, _unitPartyEditSortFilter,
              _areaFightLeaderPartyEditSortFilter, _areaFightSupportPartyEditSortFilter, _unitSellSortFilter,
              _orderSellSortFilter, _unitPictureBookSortFilter, _orderPictureBookSortFilter,
              _orderSelectOrderSortFilter, _orderPracticeMatchFriendSortFilter, _charaFavorite, _charaMixAlert,
              _newUnit, _friendSortFilter, _friendFavorite, _gdprMarkRead, _weaponPictureBookSort,
              _weaponPictureBookSortOrder, _achievementSort, _invasionOrderListSortFilter,
              _invasionRescueListSortFilter, _invasionEventListSortFilter, _invasionPvPListSortFilter,
              _invasionRaidListSortFilter, _invasionAreaFightListSortFilter, _soundVolmeInfo, _isLastBattleAuto,
              _isContinueBattleAuto, _isUseSkillAuto, _isTotalDamageDisp, _isSkillNaviDisp, _battleSpeed,
              _areaFightSpeed, _areaFightFormationId, _deviceid, _uuid, _userid, _username, _inherit, _version,
              _language, _agreement, _pvpAssaultLevel, _graphicsLevel, _partyNames, _areaFightPartyNames, _partyStoryNo,
              _partyEventNo, _partyPvPNo, _partyRaidNo, _partyAreaFightNo, _achievementPopup, _descriptionPopup,
              _saveFlags, _facebookId, _invasionTimeStamp));

namespace {

constexpr std::string_view KEY_SLOT = "SaveSlot";
constexpr std::string_view KEY_DATA = "SlotData";

} // namespace

int SlotData::LoadSlotInfo() {
    return Preferences::GetInt(KEY_SLOT);
}

void SlotData::SaveSlotInfo(int slotInfo) {
    Preferences::SetInt(KEY_SLOT, slotInfo);
}

bool SlotData::HasSlotKey() {
    return Preferences::Has(KEY_SLOT);
}

std::string SlotData::ConvertSh256Hex(std::string_view fileName, int saveSlot) {
    return LocalHash::ComputeHash(fileName, std::to_string(saveSlot));
}

std::string SlotData::CreateKey(int saveSlot) {
    return ConvertSh256Hex(KEY_DATA, saveSlot);
}

bool SlotData::HasKey(int slotInfo) {
    return Preferences::Has(CreateKey(slotInfo));
}

std::optional<SlotData> SlotData::Load(int slotInfo) {
    return Deserialize(Preferences::GetString(CreateKey(slotInfo)));
}

std::optional<SlotData> SlotData::Deserialize(std::string_view stored) {
    try {
        return TryFromJson<SlotData>(
            GameStateXML::DecryptRJ(stored, Settings::Get("save.key"), Settings::Get("save.iv")));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void SlotData::Delete(int slotInfo) {
    Preferences::Delete(CreateKey(slotInfo));
}

void SlotData::DeleteSlot(int slotInfo) {
    if (Load(slotInfo)) {
        Delete(slotInfo);
    }
}

void SlotData::Initialize() {
    _pvpAssaultLevel = 1;
    _graphicsLevel = 100;
    _partyNames.assign(kPartyCount, "");
    _areaFightPartyNames.assign(kAreaFightPartyCount, "");
    _partyStoryNo = _partyEventNo = _partyPvPNo = _partyRaidNo = _partyAreaFightNo = 1;
}

std::string SlotData::Serialize() const {
    return GameStateXML::EncryptRJ(ToJson(*this), Settings::Get("save.key"), Settings::Get("save.iv"));
}

void SlotData::Save(int slotInfo) const {
    Preferences::SetString(CreateKey(slotInfo), Serialize());
}

} // namespace drevan
