/*
 * Turns numbers, byte counts, hashes and paths into text, and shifts texts by one UTF-16 unit and
 * back. The groups of functions do not call one another and keep nothing between calls. The
 * one-argument hash takes its key from the settings, so its results change with that setting.
 */
#include "data/text/texts.h"

#include <array>
#include <filesystem>

#include "engine/archives/text_asset.h"
#include "engine/core/build_info.h"
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/storage/settings.h"

namespace drevan {

std::string DigitUtil::SetDigit(std::string_view text, std::string_view separater, int n) {
    const std::u32string characters = DecodeUtf8(text);
    std::string grouped;
    for (size_t i = 0; i < characters.size(); ++i) {
        // With "1234567" and n = 3, six and three characters remain at i = 1 and i = 4, which
        // gives "1,234,567". An n of 0 or less adds no separator.
        if (i > 0 && n > 0 && (characters.size() - i) % n == 0) {
            grouped += separater;
        }
        AppendUtf8(grouped, characters[i]);
    }
    return grouped;
}

std::string ReadableBytes::ToStringKB(int64_t bytes, int eNotation) {
    static constexpr std::array kUnits{"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    std::array<int64_t, kUnits.size()> groups{};
    for (int64_t& group : groups) {
        group = bytes % 1000;
        bytes /= 1000;
    }
    std::string text;
    for (size_t i = groups.size(); i-- > 0;) {
        if ((eNotation >= 1 && groups[i] > 0) || (i == 0 && text.empty())) {
            text += std::to_string(groups[i]) + kUnits[i] + " ";
        }
        // Counting starts at the first unit written, and a zero group still uses up a place:
        // 1000567 cut to two places gives "1MB ".
        eNotation -= text.empty() ? 0 : 1;
    }
    return text;
}

std::string LocalHash::ComputeHash(std::string_view encode) {
    return ComputeHash(encode, Settings::Get("localHash.key"));
}

std::string LocalHash::ComputeHash(std::string_view encode, std::string_view keyCode) {
    return ToLower(ToHex(HmacSha256(keyCode, encode)));
}

namespace {

std::u16string Utf16(std::string_view text) {
    // The path only converts between encodings; no file is touched.
    return std::filesystem::path(std::u8string(text.begin(), text.end())).u16string();
}

} // namespace

void Cryptor::Cipher::Load(const TextAsset& resource) {
    text = Utf16(resource.bytes);
}

Cryptor::Cipher Cryptor::Encript(std::string_view rawText) {
    Cipher cipher{Utf16(rawText)};
    for (char16_t& unit : cipher.text) {
        ++unit;
    }
    return cipher;
}

std::string Cryptor::Decript(const Cipher& cipher) {
    std::u16string units = cipher.text;
    for (char16_t& unit : units) {
        // Shifting back must precede the conversion, since shifted units need not be valid UTF-16.
        --unit;
    }
    const std::u8string text = std::filesystem::path(units).u8string();
    return {text.begin(), text.end()};
}

std::string FilePathUtil::GetRelativePath(const std::string& sourcePath, const std::string& destPath) {
    std::error_code ignored;
    const auto from = std::filesystem::absolute(sourcePath, ignored).lexically_normal().parent_path();
    // From /a/b/x to /a/c/y this gives "../c/y"; neither file has to exist.
    return std::filesystem::absolute(destPath, ignored).lexically_normal().lexically_relative(from).generic_string();
}

std::string FilePathUtil::GetProjectAbsolutePath(const std::string& assetPath) {
    return (BuildInfo::SourceDirectory() / assetPath).lexically_normal().generic_string();
}

} // namespace drevan
