#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Asks the system for the permission the game needs, and goes once it has the answer.
class PermissionChecker : public Component {
public:
    /// One of the callbacks runs in a later frame.
    static void HasPermission(Callback<void()> success, Callback<void()> exit);

private:
    COMPONENT(PermissionChecker, Component);
    void OnBegin() override;
    void OnAnswer(bool granted);

    Callback<void()> _success;
    Callback<void()> _exit;
};

} // namespace drevan
