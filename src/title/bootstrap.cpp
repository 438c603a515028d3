#include "title/bootstrap.h"

#include "engine/scene/scene.h"

namespace drevan {

SCHEMA(Bootstrap);

void Bootstrap::OnBegin() {
    // TODO(title): first wait for PermissionChecker::HasPermission, then create the push, analytics and attribution
    // objects.
    Scenes::Load("Title");
}

} // namespace drevan
