#pragma once

#include <filesystem>

#include "engine/core/schema.h"

/// The text cipher of local state, and records kept as encrypted XML.
namespace drevan::GameStateXML {

/// Rijndael in CBC mode as Base64. The block is as long as the key and the IV: 16 or 32 characters.
std::string EncryptRJ(std::string_view text, std::string_view key, std::string_view iv);
/// The zeros that filled the last block stay. What is not Base64 gives the empty text; broken blocks throw.
std::string DecryptRJ(std::string_view text, std::string_view key, std::string_view iv);

std::string SerializeObject(const Type& type, const void* value);
/// Throws when the text cannot be read.
void DeserializeObject(std::string_view xmlizedString, const Type& type, void* value);

template <class T>
std::string SerializeObject(const T& value) {
    return SerializeObject(TypeOf<T>(), &value);
}

template <class T>
T DeserializeObject(std::string_view xmlizedString) {
    T value{};
    DeserializeObject(xmlizedString, TypeOf<T>(), &value);
    return value;
}

/// Both throw on failure.
void CreateXML(const std::filesystem::path& fileName, std::string_view data);
std::string LoadXML(const std::filesystem::path& fileName);

} // namespace drevan::GameStateXML
