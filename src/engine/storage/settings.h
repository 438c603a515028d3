#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The keys and tokens of the build. settings.conf, at the top of the checkout, names them and gives their defaults.
/// Usable from any thread.
namespace drevan::Settings {

/// Throws std::out_of_range for a name that settings.conf does not have.
std::string Get(std::string_view name);
/// The value that the build carries, whatever the overrides say.
std::string BuiltIn(std::string_view name);

/// Replaces the overrides by those in the file; a missing file has none. A malformed line or an unknown name throws,
/// naming the line but not its text, and changes nothing.
void LoadOverrides(const std::filesystem::path& file);
void ClearOverrides();

} // namespace drevan::Settings
