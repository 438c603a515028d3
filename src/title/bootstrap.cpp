#include "title/bootstrap.h"

#include "engine/device/desktop.h"
#include "engine/scene/scene.h"
#include "shell/permission_checker.h"
#include "shell/scene_names.h"

namespace drevan {
namespace {

void CreateIfSet(Ref<SceneObject> original) {
    if (original) {
        Instantiate(original);
    }
}

} // namespace

SCHEMA(Bootstrap, OPTIONAL_FIELDS(_pushTemplate, _analyticsTemplate, _attributionTemplate));

void Bootstrap::OnBegin() {
    StartRoutine(Launch());
}

Routine Bootstrap::Launch() {
    PermissionChecker::HasPermission(Bind([this] { _isPermitted = true; }), Desktop::Quit);
    co_await Until([this] { return _isPermitted; });

    CreateIfSet(_pushTemplate);
    CreateIfSet(_analyticsTemplate);
    co_await EndOfFrame();
    CreateIfSet(_attributionTemplate);
    co_await EndOfFrame();
    Scenes::Load(SceneNames::GetSceneName(SceneNames::Title));
}

} // namespace drevan
