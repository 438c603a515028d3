#pragma once

#include <filesystem>
#include <string_view>

/// What this program is and where its companions lie.
namespace drevan::BuildInfo {

std::string_view Version();

/// The folder of the running program, where the other programs of the same build are too.
std::filesystem::path ProgramDirectory();

/// What the packer made for this build: `content`, beside the program's folder.
std::filesystem::path PackedContentDirectory();

/// The checkout this was built from. For tests and tools; the client never reads it.
std::filesystem::path SourceDirectory();

} // namespace drevan::BuildInfo
