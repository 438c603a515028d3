/*
 * Sets the ready flag first, then reports the window finished within the same call.
 */
#include "invasion/windows/start_window.h"

namespace drevan {

SCHEMA(StartWindow);

void StartWindow::SetWindow() {
    isInitialized = true;
    OnFinishSetWindow();
}

} // namespace drevan
