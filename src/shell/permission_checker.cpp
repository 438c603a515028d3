/*
 * Puts a temporary object into the scene to carry the two callbacks while the system is asked.
 * OnBegin sends the request, and OnAnswer removes the object and picks the callback.
 */
#include "shell/permission_checker.h"

#include "engine/device/device.h"

namespace drevan {

SCHEMA(PermissionChecker);

void PermissionChecker::HasPermission(Callback<void()> success, Callback<void()> exit) {
    const auto checker = SceneObject::Create("PermissionChecker")->AddComponent<PermissionChecker>();
    // The callbacks are stored after the component is made, so the answer must not arrive before
    // AddComponent has returned.
    checker->_success = std::move(success);
    checker->_exit = std::move(exit);
}

void PermissionChecker::OnBegin() {
    Device::RequestPermission(Bind(&PermissionChecker::OnAnswer));
}

void PermissionChecker::OnAnswer(bool granted) {
    Destroy(object());
    (granted ? _success : _exit)();
}

} // namespace drevan
