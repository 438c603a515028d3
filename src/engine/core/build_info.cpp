/*
 * Takes version and source folder from compile-time macros and finds the rest through
 * `/proc/self/exe`: a program at `/a/bin/x` has its content in `/a/content`.
 */
#include "engine/core/build_info.h"

namespace drevan::BuildInfo {

std::string_view Version() {
    return DREVAN_VERSION;
}

std::filesystem::path ProgramDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path PackedContentDirectory() {
    return ProgramDirectory().parent_path() / "content";
}

std::filesystem::path SourceDirectory() {
    return DREVAN_SOURCE_DIRECTORY;
}

} // namespace drevan::BuildInfo
