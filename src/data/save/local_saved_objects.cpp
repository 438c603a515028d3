/*
 * Reads and writes the account's identifiers through the one shared `SaveData`. Some functions
 * reload the slot before reading and others work on what is in memory, so a change not yet saved
 * is lost when one of the reloading ones is called.
 */
#include "data/save/local_saved_objects.h"

#include "data/run/device_options.h"
#include "data/run/tracking_sessions.h"
#include "data/save/save_data.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"

namespace drevan::LocalSavedObjects {

namespace {

const SaveData& Reloaded() {
    SaveData::Get().LoadSlot();
    return SaveData::Get();
}

} // namespace

std::string RetrieveConsumeKey() {
    SaveData& save = SaveData::Get();
    // Once a key is stored it is returned without asking the device again. If the save is refused,
    // the key in memory is still returned.
    if (save.DeviceId().empty()) {
        save.SetDeviceId(DeviceOptions::getDeviceID());
        save.SaveSlot();
    }
    return save.DeviceId();
}

std::string RetrieveUuid() {
    return Reloaded().UUID();
}

std::string RetrieveUserId() {
    return Reloaded().UserId();
}

std::string RetrieveUserName() {
    return Reloaded().UserName();
}

void SaveUserIdAndUuid(const std::string& userId, const std::string& uuid, const std::string& name) {
    SaveData& save = SaveData::Get();
    // Compared before the setter below overwrites the old id, so saving the same account again
    // sends nothing to tracking.
    if (userId != save.UserId()) {
        TrackingManager::SendUserId(userId);
    }
    save.SetUserId(userId);
    save.SetUUID(uuid);
    save.SetUserName(name);
    // The caller tells the player: an account that the device cannot remember would be lost.
    save.Save(SaveData::kSlotInfo);
}

void SaveUserName(const std::string& name) {
    if (!name.empty()) {
        SaveData::Get().SetUserName(name);
    }
}

void SaveInheritCode(const std::string& code) {
    SaveData::Get().SetInherit(code);
}

// Reads the same field that `SaveInheritCode` sets.
std::string RetrieveBackupCode() {
    return SaveData::Get().Inherit();
}

std::string GenerateGUID() {
    return NewGuid();
}

std::string Hash_SHA256(std::string_view src) {
    return ToUpper(ToHex(Sha256(src)));
}

} // namespace drevan::LocalSavedObjects
