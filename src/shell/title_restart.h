#pragma once

namespace drevan {

/// Loads the title scene anew.
void ReloadTitle();
/// Goes back to the launch scene.
void RestartGame();

} // namespace drevan
