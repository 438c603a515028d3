#include "assets/loaders/shared_loader.h"

#include "shell/shared_objects.h"

namespace drevan {

SCHEMA(SharedLoader);

void SharedLoader::OnBegin() {
    SharedObjects::Create();
    Destroy(object());
}

} // namespace drevan
