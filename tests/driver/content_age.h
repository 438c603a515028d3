#pragma once

#include <filesystem>

namespace drevan::drive {

/// Throws a Failure when the packed content may not be what the sources now say: its last pack failed or stopped half
/// way, or a source has changed since. A journey would otherwise play the old content without a word.
void RequireFreshContent(const std::filesystem::path& sources, const std::filesystem::path& packed);

} // namespace drevan::drive
