/*
 * Asks for the hub's startup part, then destroys its own object.
 */
#include "assets/loaders/shared_loader.h"

#include "shell/shared_objects_startup.h"

namespace drevan {

SCHEMA(SharedLoader);

void SharedLoader::OnBegin() {
    StartupHubPart::Create();
    Destroy(object());
}

} // namespace drevan
