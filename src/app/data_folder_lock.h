#pragma once

#include <filesystem>

namespace drevan {

/// Two copies of the game on one data folder would write the same save, preferences and sandbox log over each other.
/// Takes the folder for this process, for as long as it runs, through a lock on the file `running` in it, which names
/// the process. False when another running copy holds it: that copy is then asked to bring its window to the front.
/// A folder where the file can be neither made nor read is taken: the launch tells the player that it cannot save.
bool TakeDataFolder(const std::filesystem::path& folder);

} // namespace drevan
