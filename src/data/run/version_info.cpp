/*
 * Loads the version asset through the engine's resources and finds its additional values by type.
 */
#include "data/run/version_info.h"

#include <algorithm>

#include "engine/archives/resources.h"

namespace drevan {

SCHEMA(VersionInfo::Args, FIELDS(args, content));
SCHEMA(VersionInfo, FIELD_AS(Version, "m_Version"), FIELD_AS(BundleVersion, "m_BundleVersion"), FIELD_AS(UTC, "m_UTC"),
       FIELDS(m_Args));

std::shared_ptr<VersionInfo> VersionInfo::Load() {
    return Resources::Load<VersionInfo>(PATH_DATA);
}

std::string VersionInfo::GetArg(ArgsType argType) const {
    // Searches from the front, so the first of several entries with the same type wins.
    const auto found = std::ranges::find(m_Args, argType, &Args::args);
    return found == m_Args.end() ? "" : found->content;
}

} // namespace drevan
