/*
 * Reads built-in texts in layers: the bytes without their mark, then without carriage returns,
 * then cut into lines. A missing asset stays an empty optional throughout, distinct from an empty
 * text.
 */
#include "assets/loaders/text_asset_extensions.h"

#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/core/strings.h"

namespace drevan::TextAssetExtensions {

std::string GetTextUTF8(const TextAsset& textAsset) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Cuts three bytes when the mark leads, and none otherwise.
    return textAsset.bytes.substr(textAsset.bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

std::optional<std::string> LoadString(const std::string& assetName) {
    const auto asset = Resources::Find<TextAsset>(assetName);
    return asset ? std::optional(ReplaceAll(GetTextUTF8(*asset), "\r", "")) : std::nullopt;
}

std::optional<std::vector<std::string>> LoadStrings(const std::string& assetName) {
    const std::optional<std::string> text = LoadString(assetName);
    return text ? std::optional(Split(*text, '\n')) : std::nullopt;
}

} // namespace drevan::TextAssetExtensions
