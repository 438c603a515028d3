#pragma once

#include <filesystem>

namespace drevan {

/// Damage as a disk or a careless hand does it, at places and with bytes that are the same from run to run.

/// Changes fifty bytes of the file past its first 32, which hold a write-ahead file's header. Throws when the file
/// holds no more than those.
void ChangeBytes(const std::filesystem::path& file);

/// Puts 8 KB of noise in the file's place.
void FillWithNoise(const std::filesystem::path& file);

} // namespace drevan
