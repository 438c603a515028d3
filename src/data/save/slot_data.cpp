/*
 * Turns the slot into encrypted JSON and back, and spreads what it holds over three places: the
 * current entry and the previous one in the preference store, and an identity file in the data
 * folder. Saving moves a sound current entry to the previous key, writes the new one, then
 * refreshes the identity. Loading tries the entries in that order and lays the identity over the
 * result, starting from a fresh slot if only the identity is left. Slot and identity go through
 * the same Encrypt and Decrypt.
 */
#include "data/save/slot_data.h"

#include "data/save/game_state_xml.h"
#include "data/text/texts.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace drevan {

SCHEMA(SortFilterInfo, FIELDS(_filter, _sort, _sortOrder));
SCHEMA(FavoriteInfo, FIELDS(_no, _state));
SCHEMA(MixAlertInfo, FIELDS(_no));
SCHEMA(NewFlagInfo, FIELDS(_new, _newGasha, _newOpen));
SCHEMA(SoundVolumeInfo, FIELDS(_bgmVolume, _seVolume, _cvVolume));
SCHEMA(GDPRMarkRead, FIELDS(category, agreementNo));
SCHEMA(SaveFlagData, FIELDS(saveFlag));
SCHEMA(SlotIdentity, FIELDS(_deviceid, _uuid, _userid, _username, _inherit, _facebookId, _agreement));
// These names are the keys in the stored JSON, so their spelling, that of _soundVolmeInfo
// included, is part of the format: under a new name a member of an existing slot would read as its
// default.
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

// KEY_SLOT is used as it stands, while the other two are hashed together with a slot information.
// Changing any of them leaves what is already stored under the old key out of reach.
constexpr std::string_view KEY_SLOT = "SaveSlot";
constexpr std::string_view KEY_DATA = "SlotData";
constexpr std::string_view KEY_PREVIOUS = "SlotDataPrevious";

// Pairs each text of the slot with its copy in the identity, and drives both IdentityOf and
// Restore. A new text added to SlotIdentity has to be listed here too, or it is neither kept nor
// restored; _agreement is a bool and is handled apart.
constexpr std::pair<std::string SlotData::*, std::string SlotIdentity::*> kIdentityTexts[] = {
    {&SlotData::_deviceid, &SlotIdentity::_deviceid}, {&SlotData::_uuid, &SlotIdentity::_uuid},
    {&SlotData::_userid, &SlotIdentity::_userid},     {&SlotData::_username, &SlotIdentity::_username},
    {&SlotData::_inherit, &SlotIdentity::_inherit},   {&SlotData::_facebookId, &SlotIdentity::_facebookId},
};

std::string Encrypt(std::string_view text) {
    return GameStateXML::EncryptRJ(text, Settings::Get("save.key"), Settings::Get("save.iv"));
}

std::optional<std::string> DecryptWith(std::string_view stored, const std::string& key, const std::string& iv) {
    try {
        std::string text = GameStateXML::DecryptRJ(stored, key, iv);
        // Cuts the zero bytes left at the end: for "{}" and two zeros the last other byte is at 1,
        // so erasing starts at 2. With nothing but zeros the search gives npos, which plus 1 wraps
        // to 0 and empties the text.
        text.erase(text.find_last_not_of('\0') + 1);
        return text;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

/// The JSON text, or none when the stored text is not one that the slot's cipher made. A save key overridden in the
/// data folder (one copied from another install, say) does not open a slot that the build's own key wrote, which
/// would leave the account behind and sign up a new one: such a slot is read with the build's key, and written with
/// the override's from then on.
std::optional<std::string> Decrypt(std::string_view stored) {
    const auto text = DecryptWith(stored, Settings::Get("save.key"), Settings::Get("save.iv"));
    // A wrong key can also yield garbage without an exception, so only well-formed JSON counts as
    // proof that the key fits.
    if (text && nlohmann::json::accept(*text)) {
        return text;
    }
    const std::string key = Settings::BuiltIn("save.key");
    const std::string iv = Settings::BuiltIn("save.iv");
    // With no override in force a second attempt would only repeat the first.
    if (key == Settings::Get("save.key") && iv == Settings::Get("save.iv")) {
        return text;
    }
    const auto builtIn = DecryptWith(stored, key, iv);
    // When neither key gives JSON the first result is returned as it is, so a caller may get text
    // that does not parse and has to check it.
    return builtIn && nlohmann::json::accept(*builtIn) ? builtIn : text;
}

/// Whether the stored text reads without a fault, and so is worth keeping as the slot before the next.
bool ReadsWhole(std::string_view stored) {
    const auto text = Decrypt(stored);
    // Asks for a full parse instead of calling Deserialize, which would also accept a damaged slot
    // with defaults filled in.
    return text && TryFromJson<SlotData>(*text).has_value();
}

std::string PreviousKey(int slotInfo) {
    return SlotData::ConvertSh256Hex(KEY_PREVIOUS, slotInfo);
}

std::filesystem::path IdentityFile(int slotInfo) {
    return Paths::Data() / fmt::format("identity-{}", slotInfo);
}

SlotIdentity IdentityOf(const SlotData& slot) {
    SlotIdentity identity{._agreement = slot._agreement};
    for (const auto& [inSlot, kept] : kIdentityTexts) {
        identity.*kept = slot.*inSlot;
    }
    return identity;
}

// All or nothing, unlike the slot: a file that is absent, cannot be decrypted or does not parse
// gives none, and Load then leaves the slot's own identity alone.
std::optional<SlotIdentity> LoadIdentity(int slotInfo) {
    const auto stored = TryReadFile(IdentityFile(slotInfo));
    const auto text = stored ? Decrypt(*stored) : std::nullopt;
    return text ? TryFromJson<SlotIdentity>(*text) : std::nullopt;
}

/// Written only when it changes, which is seldom, and then so that it survives a power cut.
void SaveIdentity(const SlotData& slot, int slotInfo) {
    const SlotIdentity identity = IdentityOf(slot);
    const std::filesystem::path file = IdentityFile(slotInfo);
    const std::string stored = Encrypt(ToJson(identity));
    const auto kept = TryReadFile(file);
    // The encrypted texts are compared, so a change of save key also rewrites the file. A blank
    // identity does not create a file, but it does replace one that exists.
    if (kept == stored || (!kept && ToJson(identity) == ToJson(SlotIdentity()))) {
        return;
    }
    try {
        WriteFileAtomic(file, stored, Durability::Disk, Readers::Owner);
    } catch (const std::exception& error) {
        // An identity left behind would stand for another account than the slot's, which holds this one.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        Log::Warning("The account's identity is kept in the save slot only: {}", error.what());
    }
}

/// The identity kept apart is the account, whatever the slot says of it.
void Restore(SlotData& slot, const SlotIdentity& kept) {
    for (const auto& [inSlot, inKept] : kIdentityTexts) {
        slot.*inSlot = kept.*inKept;
    }
    // The agreement can only be gained here: a slot with false and a kept true give true, and a
    // kept false does not withdraw it.
    slot._agreement = slot._agreement || kept._agreement;
}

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
    // The whole packed information is hashed as decimal text, so the same slot number under
    // another server target gets another key: target 1 with slot 2 is 65538.
    return LocalHash::ComputeHash(fileName, std::to_string(saveSlot));
}

std::string SlotData::CreateKey(int saveSlot) {
    return ConvertSh256Hex(KEY_DATA, saveSlot);
}

// Looks at the current entry only; Load can still return a slot from the previous entry or the
// identity when this is false.
bool SlotData::HasKey(int slotInfo) {
    return Preferences::Has(CreateKey(slotInfo));
}

std::optional<SlotData> SlotData::Load(int slotInfo) {
    std::optional<SlotData> slot = Deserialize(Preferences::GetString(CreateKey(slotInfo)));
    // Reached only when the current entry gives nothing at all. One damaged in places has already
    // come back with some defaults and is preferred to the older slot.
    if (!slot && Preferences::Has(PreviousKey(slotInfo))) {
        slot = Deserialize(Preferences::GetString(PreviousKey(slotInfo)));
        Log::Warning("The save slot cannot be read; {}", slot ? "the one before it is used" : "nor can the one before");
    }
    if (const std::optional<SlotIdentity> kept = LoadIdentity(slotInfo)) {
        if (!slot) {
            slot.emplace().Initialize();
        }
        Restore(*slot, *kept);
    }
    return slot;
}

std::optional<SlotData> SlotData::Deserialize(std::string_view stored) {
    const std::optional<std::string> text = Decrypt(stored);
    if (!text) {
        return std::nullopt;
    }
    if (auto whole = TryFromJson<SlotData>(*text)) {
        return whole;
    }
    // Damaged in places: each member is read on its own, and one that cannot be keeps its default.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    // A failed parse yields a discarded value, which is not an object either, so broken JSON ends
    // here as well.
    if (!document.is_object() || IsJsonTooDeep(*text)) {
        return std::nullopt;
    }
    SlotData slot;
    for (const auto& [name, value] : document.items()) {
        // Each member is read into a copy, which replaces the slot only on success, so a member
        // that fails halfway leaves no partial values behind.
        SlotData read = slot;
        try {
            // Wraps the member in an object of its own, such as {"_version":2}, so that the slot's
            // usual reader can take it. Invalid UTF-8 is replaced, since a strict dump would throw
            // an exception of another type than the one caught below.
            FromJson(nlohmann::json{{name, value}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                     read);
            slot = std::move(read);
        } catch (const JsonError& error) {
            Log::Warning("The save slot's {} keeps its default: {}", name, error.what());
        }
    }
    return slot;
}

void SlotData::Delete(int slotInfo) {
    Preferences::Delete(CreateKey(slotInfo));
    Preferences::Delete(PreviousKey(slotInfo));
    std::error_code missing;
    std::filesystem::remove(IdentityFile(slotInfo), missing);
}

void SlotData::DeleteSlot(int slotInfo) {
    // Only the current entry is tested, but a readable one takes the previous entry and the
    // identity with it.
    if (Deserialize(Preferences::GetString(CreateKey(slotInfo)))) {
        Delete(slotInfo);
    }
}

// Meant for a newly constructed slot: members not set here keep their values, so calling it on a
// used slot does not clear the account or the sorts.
void SlotData::Initialize() {
    _pvpAssaultLevel = 1;
    _graphicsLevel = 100;
    _partyNames.assign(kPartyCount, "");
    _areaFightPartyNames.assign(kAreaFightPartyCount, "");
    _partyStoryNo = _partyEventNo = _partyPvPNo = _partyRaidNo = _partyAreaFightNo = 1;
}

std::string SlotData::Serialize() const {
    return Encrypt(ToJson(*this));
}

void SlotData::Save(int slotInfo) const {
    const std::string key = CreateKey(slotInfo);
    const std::string text = Serialize();
    // An unchanged slot is not copied, so saving A, B and B again still leaves A as the previous
    // one. A damaged entry is not copied either, as it would push out the last good one.
    if (const std::string stored = Preferences::GetString(key); stored != text && ReadsWhole(stored)) {
        Preferences::SetString(PreviousKey(slotInfo), stored);
    }
    Preferences::SetString(key, text);
    // Comes last, so a store that refuses the slot leaves the identity file untouched too. A
    // failed write of that file is logged and does not make the save fail.
    SaveIdentity(*this, slotInfo);
}

} // namespace drevan
