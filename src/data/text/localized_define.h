#pragma once

#include <memory>

#include "engine/core/enum.h"

namespace drevan {
class Texture;
}

/// The build's languages and distribution, and where their built-in resources lie.
namespace drevan::LocalizedDefine {

/// A name is also the language's folder in resource and archive paths.
ENUM(Language, ja, en);
ENUM(DistributionId, Domestic, International, Max);
ENUM(FontType, System, Decorate, Arial, StatusNumber, HitNumber, Max);

constexpr DistributionId GetDistributionID() {
    return DistributionId::International;
}
inline constexpr bool IsInternationalRom = GetDistributionID() == DistributionId::International;
inline constexpr bool IsDomesticRom = !IsInternationalRom;

inline constexpr std::string_view PathServerConnect =
    "Distribution/International/Language/com/ServerConnection/ServerConnect";

inline std::string LanguageABN(Language language) {
    return EnumName(language);
}
inline std::string DistributionABN() {
    return EnumName(GetDistributionID());
}
std::string GetPathLocalString(std::string_view language);
/// Null when there is no such texture.
std::shared_ptr<Texture> LoadDistributionCommonTexture(std::string_view path);

} // namespace drevan::LocalizedDefine
