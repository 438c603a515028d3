#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drevan {

class TextAsset;

namespace TextAssetExtensions {

/// Without a byte-order mark.
std::string GetTextUTF8(const TextAsset& textAsset);

/// A built-in text without its carriage returns; none when there is no such text.
std::optional<std::string> LoadString(const std::string& assetName);
/// Its lines. A line feed at the end gives an empty last one.
std::optional<std::vector<std::string>> LoadStrings(const std::string& assetName);

} // namespace TextAssetExtensions

} // namespace drevan
