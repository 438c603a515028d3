#pragma once

#include <string>

namespace drevan {

/// Opens a web page of ours in the system's browser. When none takes it, a dialog says so and gives the address, so
/// that the player can visit it another way.
void OpenWebPage(const std::string& url);

} // namespace drevan
