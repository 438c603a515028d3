#include "api/codec/obfuscator.h"

#include <algorithm>
#include <array>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"

namespace drevan::Obfuscator {

std::string Encrypt(std::string_view sourceString) {
    return Base64Encode(EncryptCbc(sourceString, Settings::Get("api.key"), Settings::Get("api.iv")));
}

std::string EncryptInPlace(std::string sourceString) {
    return Base64EncodeInPlace(
        EncryptCbcInPlace(std::move(sourceString), Settings::Get("api.key"), Settings::Get("api.iv")));
}

// An answer runs to hundreds of kilobytes: it is read where it lies, and deciphered in the bytes that its digits are
// read into. Only a text that does not read as Base64 is looked at again, cleaned of stray punctuation: none of it is a
// digit, so a text that reads as it stands has none to clean.
std::string Decrypt(std::string_view encodedString) {
    const std::string_view text = TrimmedView(encodedString);
    std::optional<std::string> bytes = Base64Decode(text);
    if (!bytes) {
        constexpr std::string_view kStray = "!#$%&()'\"<>-";
        std::string cleaned(text);
        std::erase_if(cleaned, [&](char character) { return kStray.find(character) != std::string_view::npos; });
        bytes = Base64Decode(cleaned);
    }
    return DecryptCbc(std::move(bytes).value_or(""), Settings::Get("api.key"), Settings::Get("api.iv"));
}

bool IsBase64String(std::string_view text) {
    // Looked up rather than compared: the digits of an answer come in no order that a branch could guess.
    static constexpr auto kDigit = [] {
        std::array<bool, 256> digit{};
        for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")) {
            digit[static_cast<unsigned char>(c)] = true;
        }
        return digit;
    }();
    const std::string_view trimmed = TrimmedView(text);
    const auto padding =
        std::ranges::find_if_not(trimmed, [](char c) { return kDigit[static_cast<unsigned char>(c)]; });
    return trimmed.size() % 4 == 0 && trimmed.end() - padding <= 3 &&
           std::all_of(padding, trimmed.end(), [](char c) { return c == '='; });
}

} // namespace drevan::Obfuscator
