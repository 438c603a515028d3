/*
 * Builds resource paths from a language or the build's distribution: "en" gives
 * "Language/en/String/StringTable", and textures are looked up under
 * "Distribution/International/Language/com/Texture/".
 */
#include "data/text/localized_define.h"

#include <fmt/core.h>

#include "engine/archives/resources.h"
#include "engine/render/texture.h"

namespace drevan::LocalizedDefine {

std::string GetPathLocalString(std::string_view language) {
    return fmt::format("Language/{}/String/StringTable", language);
}

std::shared_ptr<Texture> LoadDistributionCommonTexture(std::string_view path) {
    return Resources::Find<Texture>(fmt::format("Distribution/{}/Language/com/Texture/{}", DistributionABN(), path));
}

} // namespace drevan::LocalizedDefine
