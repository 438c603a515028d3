#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// The build's version record. Its text goes to the server and stamps the resume records.
class VersionInfo : public Asset {
public:
    NESTED_ENUM(ArgsType, BuildNumber, Revision, Branch, Max);

    struct Args {
        ArgsType args = ArgsType::BuildNumber;
        std::string content;
        RECORD(Args);
    };

    static constexpr std::string_view PATH_DATA = "VersionInfo/versionInfo";

    /// Null when the asset is missing.
    static std::shared_ptr<VersionInfo> Load();

    /// Empty when there is no such value.
    std::string GetArg(ArgsType argType) const;

    std::string Version;
    int BundleVersion = 0;
    int UTC = 0;
    std::vector<Args> m_Args;

    RECORD(VersionInfo);
};

} // namespace drevan
