#pragma once

#include <string>

/// The identifiers that the device keeps in the save slot.
namespace drevan::LocalSavedObjects {

/// The device key, fetched from the device and saved on first use.
std::string RetrieveConsumeKey();

// These reload the slot, and so drop its unsaved changes. Empty on a device without an account.
std::string RetrieveUuid();
std::string RetrieveUserId();
std::string RetrieveUserName();

/// Saves at once, and throws `Preferences::Refused` when the device will not store them. An empty name clears the
/// stored one.
void SaveUserIdAndUuid(const std::string& userId, const std::string& uuid, const std::string& name);

// These change the slot in memory only.
/// An empty name is ignored.
void SaveUserName(const std::string& name);
void SaveInheritCode(const std::string& code);
std::string RetrieveBackupCode();

std::string GenerateGUID();
/// In upper-case hexadecimal.
std::string Hash_SHA256(std::string_view src);

} // namespace drevan::LocalSavedObjects
