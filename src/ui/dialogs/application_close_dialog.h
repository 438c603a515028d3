#pragma once

namespace drevan {

/// The question whether to quit the game, which the back key asks on the top pages; yes quits.
void OpenApplicationCloseDialog();

} // namespace drevan
