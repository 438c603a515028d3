#pragma once

namespace drevan {

/// Whether the hub has been made: `SharedObjects::IsExist()`, for a file that includes only parts of it.
bool HubExists();

} // namespace drevan
